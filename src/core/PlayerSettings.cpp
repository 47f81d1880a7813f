/*
 * Reads and writes the player's volumes, button size and on/off choices directly in the store, so
 * GameManager keeps no second copy that could differ. The three fraction getters share
 * storedFraction, which repairs what it reads, while the setters save the value as given. Each
 * setter flushes the store itself, so callers need not, and some also pass the new value on to the
 * audio or the HUD.
 */
#include "core/GameManager.h"

#include "core/SavedKeys.h"
#include "engine/services/Audio.h"
#include "engine/services/Store.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float defaultMusicVolume = 0.5f;
constexpr float defaultSoundVolume = 0.8f;
constexpr float defaultButtonSize = 0.9f;

float storedFraction(const char* key, float fallback) {
    const float value = store().getFloat(key, fallback);
    // clamp would let a NaN through, since every comparison with it is false, so a NaN is replaced
    // by the fallback first. A stored 1.5 reads as 1.
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, 1.0f);
}

void saveFraction(const char* key, float value) {
    store().setFloat(key, value);
    store().flush();
}

void saveSwitch(const char* key, bool on) {
    store().setBool(key, on);
    store().flush();
}

} // namespace

float GameManager::getMusicVolumn() const {
    return storedFraction(saved::musicVolume, defaultMusicVolume);
}

float GameManager::getSoundVolumn() const {
    return storedFraction(saved::soundVolume, defaultSoundVolume);
}

float GameManager::getButtonSize() const {
    return storedFraction(saved::buttonSize, defaultButtonSize);
}

bool GameManager::getMusicOn() const {
    return store().getBool(saved::musicOn, true);
}

bool GameManager::getSoundOn() const {
    return store().getBool(saved::soundOn, true);
}

bool GameManager::getNotificationOn() const {
    return store().getBool(saved::notificationOn, true);
}

void GameManager::setMusicVolumn(float volume) {
    audio().setMusicVolume(volume);
    saveFraction(saved::musicVolume, volume);
}

void GameManager::setSoundVolumn(float volume) {
    audio().setEffectsVolume(volume);
    saveFraction(saved::soundVolume, volume);
}

void GameManager::setButtonSize(float size) {
    resizeHudButtons(size);
    saveFraction(saved::buttonSize, size);
}

void GameManager::setMusicOn(bool on) {
    // Saved first because playMusic asks getMusicOn, which reads the store; in the other order,
    // switching the music on would still find it off and play nothing.
    saveSwitch(saved::musicOn, on);
    if (on) {
        logInfo("Music on");
        playMusic(currentMusic);
    } else {
        logInfo("Music off");
        audio().stopMusic();
    }
}

void GameManager::setSoundOn(bool on) {
    // Nothing that is already sounding is stopped; playSoundEffect reads this switch before each
    // effect.
    saveSwitch(saved::soundOn, on);
}

void GameManager::setNotificationOn(bool on) {
    saveSwitch(saved::notificationOn, on);
}

} // namespace quorvane
