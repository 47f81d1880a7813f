/*
 * Upgrades the current weapon for coins, tracks two shop achievements and guides a player short of
 * coins or gems to a shop. Both upgrades go through upgradeForOneCoin, which ends by counting the
 * weapon levels for their achievement. The achievement checks recount from the saved state and
 * leave storing and announcing to recordProgress.
 */
#include "shop/ShopLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/Saturate.h"
#include "engine/text/Label.h"
#include "shop/GoldGemFlag.h"
#include "shop/ShopAchievements.h"
#include "ui/widgets/MyMessageBox.h"
#include "world/HelloWorld.h"

namespace quorvane {

void ShopLayer::upgradePower() {
    upgradeForOneCoin(game().getPowerKey(game().getLastWeapon()), maxPowerLevel);
}

void ShopLayer::upgradeRate() {
    upgradeForOneCoin(game().getRateKey(game().getLastWeapon()), maxRateLevel);
}

void ShopLayer::upgradeForOneCoin(const char* levelKey, int maxLevel) {
    // A weapon never upgraded counts as level 1.
    const int level = game().getIntegerForKey(levelKey, 1);
    if (level >= maxLevel) {
        return;
    }
    // The price is 1 coin, but the last one is not taken: a balance of 1 leads to the coin shop,
    // and 2 leaves 1.
    if (game().getCoin() <= 1) {
        recommandGoldShop();
        return;
    }
    game().setIntegerForKey(levelKey, level + 1);
    game().payCoins(1);
    // There may be no stage in progress. If there is one, its player needs the new level at once.
    if (HelloWorld* stage = game().getCurrentStageLayer()) {
        stage->refreshPlayerInfo(game().getLastCostume(), game().getLastWeapon());
    }
    checkWeaponMaster();
}

// Adds the power and rate levels of every weapon, hence the factor 2 in the goal. The sum
// saturates, so huge saved values cannot overflow, and a total above the goal is not recorded at
// all.
void ShopLayer::checkWeaponMaster() {
    constexpr int allLevels = 2 * weaponCount * maxWeaponLevel;
    int levels = 0;
    for (int index = 0; index < weaponCount; ++index) {
        const auto weapon = static_cast<WeaponKind>(index);
        // The weapon's current level stands in where none has been saved.
        levels =
            saturatingSum(levels, game().getIntegerForKey(game().getPowerKey(weapon), game().getPowerLevel(weapon)));
        levels = saturatingSum(levels, game().getIntegerForKey(game().getRateKey(weapon), game().getRateLevel(weapon)));
    }
    if (levels <= allLevels) {
        recordProgress(AchievementId::WeaponMaster, levels, allLevels);
    }
}

void ShopLayer::checkFashionShow() {
    int owned = 0;
    for (int index = 0; index < costumeCount; ++index) {
        owned += game().getCostumeUnlocked(static_cast<CostumeIndex>(index)) ? 1 : 0;
    }
    recordProgress(AchievementId::FashionShow, owned, costumeCount);
}

// Stores the count and reports it as a percentage, so 3 of 12 is sent as 25. The completion notice
// needs count to equal goal exactly, and goal must not be 0 because it divides.
void ShopLayer::recordProgress(AchievementId id, int count, int goal) {
    const Achievement& row = achievement(id);
    game().setIntegerForKey(row.key, count);
    if (count == goal) {
        showAchievementComplete(text(row.title));
        unlockAtGamesService(id);
    }
    game().SendAchievement(row.key, static_cast<float>(count) * 100 / static_cast<float>(goal));
}

// Where the market allows no purchases, a sound takes the place of the offer.
void ShopLayer::recommandGoldShop() {
    if (game().marketId == MarketId::NoPurchases) {
        game().playSoundEffect(SoundId::RocketLaunch);
    } else {
        offerCoins();
    }
}

void ShopLayer::recommandGemShop() {
    if (game().marketId == MarketId::NoPurchases) {
        game().playSoundEffect(SoundId::RocketLaunch);
        return;
    }
    MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(
        *this, [this](Node& caller) { gemMessageBoxClosed(caller); }, text(TextId::NotEnoughGems), text(TextId::Ok));
}

void ShopLayer::gemMessageBoxClosed(Node& caller) {
    if (wasConfirmed(caller)) {
        openShop();
    }
}

void ShopLayer::updateCoin() {
    // The label is optional, and without it there is nothing to update.
    if (coinLabel) {
        coinLabel->setText(formatText("COIN: %d", game().getCoin()));
    }
}

void ShopLayer::openShop() {
    balanceBar->openShop(ShopKind::Gems);
}

} // namespace quorvane
