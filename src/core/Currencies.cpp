/*
 * Keeps coins, gems and item counts in memory and writes them to the store. Item counts live in
 * both places, and setItemCount updates the two together so that getItemCount, which reads the
 * store, agrees with the cached count that addItemCount builds on.
 */
#include "core/GameManager.h"

#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "engine/services/Store.h"

namespace quorvane {
namespace {

const char* itemKey(ItemKind item) {
    // Follows the order of ItemKind, as does the list in cachedCount; a mismatch would save one
    // item under another's key. An item outside the list makes at() throw.
    constexpr std::array<const char*, itemKindCount> keys{saved::extraLifeItems, saved::immortalItems,
                                                          saved::invisibleItems, saved::doubleJumpItems,
                                                          saved::guidedMissileItems};
    return keys.at(static_cast<std::size_t>(item));
}

} // namespace

void GameManager::addCoin(int count) {
    coins = saturatingDifference(coins, count);
    showCoinsOnHud();
}

void GameManager::saveCoin() {
    setIntegerForKey(saved::coins, coins);
    store().flush();
}

void GameManager::payCoins(int price) {
    addCoin(-price);
    flush();
}

void GameManager::addGem(int count) {
    gems = saturatingDifference(gems, count);
    flush();
}

void GameManager::takeGems(int price) {
    gems = saturatingSum(gems, price);
}

int& GameManager::cachedCount(ItemKind item) {
    const std::array counts{&extraLifeCount, &immortalCount, &invisibleCount, &doubleJumpCount, &guidedMissileCount};
    return *counts.at(static_cast<std::size_t>(item));
}

int GameManager::getItemCount(ItemKind item) const {
    return getIntegerForKey(itemKey(item), 0);
}

void GameManager::setItemCount(ItemKind item, int count) {
    cachedCount(item) = count;
    setIntegerForKey(itemKey(item), count);
}

void GameManager::addItemCount(ItemKind item, int count) {
    setItemCount(item, saturatingSum(cachedCount(item), count));
    flush();
}

} // namespace quorvane
