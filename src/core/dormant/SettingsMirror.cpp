// The mirror as one text, "/key/value/key/value/", which is how an account service would keep it.

#include "core/GameManager.h"

#include "core/SavedKeys.h"
#include "core/dormant/SlashList.h"
#include "engine/services/Store.h"

#include <charconv>

namespace quorvane {
namespace {

// Both limits go to splitAtSlashes; 300 parts make at most 150 pairs.
constexpr std::size_t longestMirrorText = 2000;
constexpr std::size_t mostMirrorParts = 300;

std::vector<std::string> mirrorParts(std::string_view text) {
    auto parts = splitAtSlashes(text, longestMirrorText, mostMirrorParts);
    logInfo("private_data to MyUserDefault: %s", std::string(text.substr(0, longestMirrorText)).c_str());
    for (const std::string& part : parts) {
        logInfo("parts: %s", part.c_str());
    }
    logInfo("Key value parsing error checking");
    return parts;
}

// Looks at the first character alone, so "9lives" counts as a number too. The key must not be
// empty, which holds because splitAtSlashes drops empty pieces.
bool isNumberKey(std::string_view key) {
    const bool number = key.front() >= '0' && key.front() <= '9';
    if (number) {
        logInfo("key is number. So skip");
    }
    return number;
}

/// A value with no digits counts as 0; one too large for an int is refused.
bool storeAsInteger(const std::string& key, const std::string& value) {
    logInfo("Conveted to userdefault");
    int number = 0;
    // Parsing stops at the first character that is no digit, so "12ab" stores 12.
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc::result_out_of_range) {
        return false;
    }
    store().setInt(key, number);
    return true;
}

} // namespace

// Settings a=1 and b=2 give "/a/1/b/2/", and no settings give "/". The result refers to a member
// that the next call overwrites.
const std::string& GameManager::convertMyUserDefaultToCharArray() {
    mirrorText.clear();
    for (const auto& [key, value] : settingsMirror) {
        if (!isTrashKey(key)) {
            logInfo("userDefault to array. key: %s, value: %s", key.c_str(), value.c_str());
            mirrorText.append("/").append(key).append("/").append(value);
        }
    }
    return mirrorText.append("/");
}

// Replaces the whole mirror. While isConverted is false, each value must also go into the store as
// an integer before the mirror takes it.
void GameManager::convertCharArrayToMyUserDefault(std::string_view text) {
    settingsMirror.clear();
    const std::vector<std::string> parts = mirrorParts(text);
    const int count = static_cast<int>(parts.size());
    const bool converted = isConverted();
    for (int index = 0; index < count; ++index) {
        if (index + 1 == count) {
            logInfo("not pair. So break");
            break;
        }
        const std::string& key = parts[index];
        if (isTrashKey(key) || isNumberKey(key)) {
            // Moves on by one piece, not two, so in "/7/coins/30/" the 7 is dropped and coins
            // still pairs with 30.
            continue;
        }
        const std::string& value = parts[index + 1];
        logInfo("array to userDefault key: %s, value: %s", key.c_str(), value.c_str());
        if (converted || storeAsInteger(key, value)) {
            settingsMirror[key] = value;
        } else {
            logWarning("key value parsing error. index: %d, count: %d", index, count);
        }
        // Together with the loop's own step this passes the value, even a refused one, so that it
        // is not read as the next key.
        ++index;
    }
    store().setBool(saved::convertedToUserDefault, true);
}

} // namespace quorvane
