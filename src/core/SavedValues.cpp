/*
 * Gives typed access to saved values by key, over two places: the store and settingsMirror, a map
 * of strings. Until the convertedToUserDefault switch is set, floats and strings are read from the
 * mirror, and afterwards from the store; integers and switches are read from the store either way.
 * The balances stay in members and reach the store through flush.
 */
#include "core/GameManager.h"

#include "core/SavedKeys.h"
#include "engine/services/Store.h"

#include <cstdlib>

namespace quorvane {

bool GameManager::isTrashKey(std::string_view key) {
    // Only the first character counts: it must lie from '0' to 'z' in character order, so "_a"
    // passes and " a" does not. The empty test comes first because front() needs a character.
    const bool trash = key.empty() || key.front() < '0' || key.front() > 'z';
    if (trash) {
        logInfo("Trash data. So skip");
    }
    return trash;
}

bool GameManager::isConverted() const {
    return store().getBool(saved::convertedToUserDefault, false);
}

int GameManager::getIntegerForKey(std::string_view key, int fallback) const {
    const std::optional<int> value = store().tryInt(key, fallback);
    if (!value) {
        logWarning("Exceptoin getIntegerForKey");
    }
    // A value that could not be read gives 1, not the caller's fallback.
    return value.value_or(1);
}

bool GameManager::getBoolForKey(std::string_view key, bool fallback) const {
    const std::optional<int> value = store().tryInt(key, fallback ? 1 : 0);
    if (!value) {
        logWarning("Exception getBoolForKey");
    }
    // An empty optional differs from 0, so a value that could not be read counts as true, just as
    // it gives 1 above. Any stored number but 0 is true as well.
    return value != 0;
}

float GameManager::getFloatForKey(std::string_view key, float fallback) const {
    if (isConverted()) {
        return store().getFloat(key, fallback);
    }
    const auto entry = settingsMirror.find(key);
    // The mirror holds text; strtof gives 0 for text that does not begin with a number.
    return entry == settingsMirror.end() ? fallback : std::strtof(entry->second.c_str(), nullptr);
}

std::string GameManager::getStringForKey(std::string_view key, std::string_view fallback) const {
    if (isConverted()) {
        return store().getString(key, fallback);
    }
    const auto entry = settingsMirror.find(key);
    return entry == settingsMirror.end() ? std::string(fallback) : entry->second;
}

void GameManager::setIntegerForKey(std::string_view key, int value) {
    store().setInt(key, value);
}

void GameManager::setFloatForKey(std::string_view key, float value) {
    store().setFloat(key, value);
}

void GameManager::setBoolForKey(std::string_view key, bool value) {
    if (isTrashKey(key)) {
        return;
    }
    if (isConverted()) {
        store().setBool(key, value);
    }
    settingsMirror[std::string(key)] = value ? "1" : "0";
}

void GameManager::setStringForKey(std::string_view key, std::string_view value) {
    if (isConverted()) {
        store().setString(key, value);
    }
    settingsMirror[std::string(key)] = value;
}

void GameManager::flush() {
    // These members are copied into the store before it is flushed, or the flush would write out
    // older balances. The flags are not among them.
    setIntegerForKey(saved::coins, coins);
    setIntegerForKey(saved::gems, gems);
    store().flush();
}

} // namespace quorvane
