/*
 * Loads, resets and rewrites GameManager's saved data, and keeps the lists of banned and invited
 * users. loadPrivateData fills the members from the store, and backup reads unlocks, levels,
 * progress and items and writes them back, once per saved game. Each user list is a single string
 * with a slash before every id; adding appends to it and a lookup splits it again. The billing
 * report and the update callbacks only write to the log.
 */
#include "core/GameManager.h"

#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "core/dormant/SlashList.h"
#include "engine/services/Store.h"
#include "platform/Platform.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::size_t longestUserList = 1000;
constexpr std::size_t mostUsersInList = 40;
constexpr int buyNumberDigits = 10;

void saveList(const char* key, std::string_view list) {
    store().setString(key, list);
    store().flush();
}

void addToList(const char* key, std::string_view id) {
    // Adding "a" and then "b" to an empty list gives "/a/b". An id that is already there is added
    // again, and one with a slash in it would not be found as a whole.
    saveList(key, store().getString(key, "").append("/").append(id));
}

bool isListed(const char* key, std::string_view id) {
    const auto ids = splitAtSlashes(store().getString(key, ""), longestUserList, mostUsersInList);
    // Compares whole entries, so an id that is merely part of a longer one does not match.
    return std::ranges::find(ids, id) != ids.end();
}

std::string randomBuyNumber() {
    std::string number;
    for (int digit = 0; digit < buyNumberDigits; ++digit) {
        // Built digit by digit, so leading zeros are kept and ten digits need not fit an int.
        number += formatText("%d", randomBelow(10));
    }
    return number;
}

void storeAgain(const std::string& key, int fallback) {
    // A key that has no value yet is written with the fallback, so it exists from then on.
    game().setIntegerForKey(key, game().getIntegerForKey(key, fallback));
}

void storeProgressAgain(int theme) {
    storeAgain(saved::lastClearedKey(theme - 1), -1);
    for (int stage = 0; stage < stagesPerTheme; ++stage) {
        storeAgain(saved::bestStarsKey(theme, stage), 0);
    }
}

} // namespace

void GameManager::reset() {
    coins = 0;
    gems = 0;
    setFlag(maxFlag);
    // Balances are stored negated, but 0 is its own negative. The store is not flushed here.
    setIntegerForKey(saved::coins, 0);
    setIntegerForKey(saved::gems, 0);
    settingsMirror.clear();
    logInfo("data reset. Coin: %d, flag: %d", getCoin(), getFlag());
}

void GameManager::loadPrivateData() {
    logInfo("start loadPrivateData");
    for (const ItemKind item : everyCode<ItemKind, itemKindCount>()) {
        cachedCount(item) = getItemCount(item);
    }
    // The members hold the negated balance, as stored. negatable turns the lowest int,
    // -2147483648, into -2147483647, so that negating it back cannot overflow.
    coins = negatable(getIntegerForKey(saved::coins, 0));
    gems = negatable(getIntegerForKey(saved::gems, 0));
    if (loginNeeded) {
        // The fallback is negative for the same reason: a save without this key starts with
        // maxFlag flags.
        flags = negatable(getIntegerForKey(saved::flags, -maxFlag));
    }
    logInfo("data loaded. Coin: %d, Flag: %d", getCoin(), getFlag());
}

void GameManager::backup() {
    // The switch set at the end makes every later call return here.
    if (store().getBool(saved::backupComplete, false)) {
        return;
    }
    for (const CostumeIndex costume : everyCode<CostumeIndex, costumeCount>()) {
        setBoolForKey(getCostumeKey(costume), getCostumeUnlocked(costume));
    }
    for (int theme = 0; theme < themeCount; ++theme) {
        storeProgressAgain(theme);
    }
    for (const WeaponKind weapon : everyCode<WeaponKind, weaponCount>()) {
        // A weapon may have no key for its unlocking; that part is then skipped, but its power and
        // rate levels are still written.
        if (const char* key = getWeaponKey(weapon)) {
            setBoolForKey(key, getWeaponUnlocked(weapon));
        }
        setIntegerForKey(getPowerKey(weapon), getPowerLevel(weapon));
        setIntegerForKey(getRateKey(weapon), getRateLevel(weapon));
    }
    for (const ItemKind item : everyCode<ItemKind, itemKindCount>()) {
        setItemCount(item, getItemCount(item));
    }
    // Set last, so a run that is cut short before this point is done again in full by the next
    // call.
    store().setBool(saved::backupComplete, true);
}

/// The report is only logged, so the secret key is masked in it.
void GameManager::sendKakaoBillingInfo(const char* price) {
    const HostSettings& settings = platform().settings;
    std::string report = "client_id=" + settings.billingClientId;
    // The mask has eight characters whatever the key's length; an empty value shows that no key is
    // set.
    report += formatText("&secret_key=%s", settings.billingSecretKey.empty() ? "" : "********");
    report += formatText("&service_user_id=%s", userId.c_str());
    report += marketId == MarketId::TStore ? "&platform=tstore" : "&platform=google";
    report += "&os=android";
    report += formatText("&price=%s", price);
    report += formatText("&currency=%s", "KRW");
    report += formatText("&buy_no=%s", randomBuyNumber().c_str());
    logInfo("urlParameters: %s", report.c_str());
}

void GameManager::onUpdateUserComplete() {
    logInfo("onUpdateUserComplete");
}

void GameManager::onUpdateUserErrorComplete(const char* code, const char* message) {
    logInfo("onUpdateUserErrorComplete : %s, %s", code, message);
}

void GameManager::onLoadGameUserInfoCompleteSecond() {
    logInfo("OnLoadGameUserInfo complete in GameManager");
    // GameManager's flush also copies the coins and gems into the store first.
    flush();
}

void GameManager::addBannedList(std::string_view id) {
    addToList(saved::bannedUserList, id);
}

void GameManager::deleteBannedList() {
    // The key stays with an empty string as its value, which is also what a missing list reads as.
    saveList(saved::bannedUserList, "");
}

bool GameManager::isBanned(std::string_view id) const {
    return isListed(saved::bannedUserList, id);
}

void GameManager::addInvitedList(std::string_view id) {
    addToList(saved::invitedUserList, id);
}

void GameManager::deleteInvitedList() {
    saveList(saved::invitedUserList, "");
}

bool GameManager::isInvited(std::string_view id) const {
    return isListed(saved::invitedUserList, id);
}

} // namespace quorvane
