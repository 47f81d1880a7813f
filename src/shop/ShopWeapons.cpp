/*
 * Fills the weapon shelf and sells weapons and their power and rate levels. Each panel carries
 * four buttons, tagged with the weapon's number, for choosing, unlocking and the two upgrades. A
 * handler changes the game's state, and updateWeaponLayer then redraws the panels from it, so they
 * keep no state of their own. Choosing and unlocking both end in onWeaponClick, which saves; the
 * upgrades share buyLevel.
 */
#include "shop/ShopLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "shop/GoldGemFlag.h"
#include "shop/Shelf.h"
#include "shop/ShopAchievements.h"

namespace quorvane {
namespace {

constexpr int unlockStepCoins = 2000;
constexpr int upgradeStepCoins = 100;
constexpr Vec2 checkOffset{136, 210};

WeaponKind weaponOf(const Node& node) {
    return static_cast<WeaponKind>(node.tag());
}

// Weapon 3 costs 3 * 2000 = 6000 coins; weapon 0 comes to 0.
int unlockPrice(WeaponKind weapon) {
    return static_cast<int>(weapon) * unlockStepCoins;
}

// The + 1 gives weapon 0 a price too. Going up from level 2 costs 2 * 100 * 1 = 200 for weapon 0
// and 2 * 100 * 2 = 400 for weapon 1.
int upgradePrice(WeaponKind weapon, int level) {
    return level * upgradeStepCoins * (static_cast<int>(weapon) + 1);
}

bool isWeaponPanel(const Node& panel) {
    // updateWeaponLayer casts each panel to Sprite without a check, so this test has to make sure
    // of the type.
    return dynamic_cast<const Sprite*>(&panel) && panel.find<Button>("btnSelect") &&
           hasPriceButton(panel, "btnUnlock") && hasPriceButton(panel, "btnPower") &&
           hasPriceButton(panel, "btnRate") && panel.find<LoadingBar>("lbPower") && panel.find<LoadingBar>("lbRate");
}

void showOffer(Node& button, bool offered, int price) {
    button.setVisible(offered);
    showPrice(button, price);
}

void showLevel(LoadingBar& bar, bool owned, int level) {
    bar.setVisible(owned);
    // The cast comes before the division, so the fraction is kept.
    bar.setPercent(static_cast<float>(level) * 100 / maxWeaponLevel);
}

void showWeapon(Sprite& panel) {
    const WeaponKind weapon = weaponOf(panel);
    const bool owned = game().getWeaponUnlocked(weapon);
    const int power = game().getPowerLevel(weapon);
    const int rate = game().getRateLevel(weapon);

    panel.showFile(localizedPicture(owned ? "unlockedWeaponInfoBackground.png" : "lockedWeaponInfoBackground.png"));
    // The weapon in use has no select button; the check mark stands for it.
    panel.find("btnSelect")->setVisible(owned && weapon != game().getLastWeapon());
    showOffer(*panel.find("btnUnlock"), !owned, unlockPrice(weapon));
    // buyLevel does not test the level. The limit is kept here, by hiding the button once the
    // level reaches maxWeaponLevel.
    showOffer(*panel.find("btnPower"), owned && power < maxWeaponLevel, upgradePrice(weapon, power));
    showOffer(*panel.find("btnRate"), owned && rate < maxWeaponLevel, upgradePrice(weapon, rate));
    showLevel(*panel.find<LoadingBar>("lbPower"), owned, power);
    showLevel(*panel.find<LoadingBar>("lbRate"), owned, rate);
}

} // namespace

int ShopLayer::getUpgradePowerPrice(WeaponKind weapon, int level) {
    return upgradePrice(weapon, level);
}

int ShopLayer::getUpgradeRatePrice(WeaponKind weapon, int level) {
    return upgradePrice(weapon, level);
}

void ShopLayer::setUpWeapons() {
    auto* shelf = layoutRoot->find<ScrollView>("svWeapon");
    weaponPanels = findPanels(shelf, "pnlWeapon_%d", weaponCount, isWeaponPanel);
    // An empty list leaves weaponCheck null, and updateWeaponLayer then has no panel that would
    // use it.
    if (weaponPanels.empty()) {
        return;
    }
    for (Node* panel : weaponPanels) {
        connect(*panel, "btnSelect", [this](Node& sender) { onWeaponClick(sender); });
        connect(*panel, "btnUnlock", [this](Node& sender) { onUnlockWeaponClick(sender); });
        connect(*panel, "btnPower", [this](Node& sender) { onUpgradePowerClick(sender); });
        connect(*panel, "btnRate", [this](Node& sender) { onUpgradeRateClick(sender); });
    }
    weaponCheck = addCheckMark(*shelf);
    updateWeaponLayer();
}

void ShopLayer::updateWeaponLayer() {
    for (Node* panel : weaponPanels) {
        showWeapon(static_cast<Sprite&>(*panel));
        if (weaponOf(*panel) == game().getLastWeapon()) {
            moveCheckMark(*weaponCheck, panel->position() + checkOffset);
        }
    }
}

// Also the last step of an unlock, so the weapon must be marked as unlocked before the call.
void ShopLayer::onWeaponClick(Node& sender) {
    if (game().getWeaponUnlocked(weaponOf(sender))) {
        game().setLastWeapon(weaponOf(sender));
        game().flush();
        game().playSelectSound();
        updateWeaponLayer();
    }
}

void ShopLayer::onUnlockWeaponClick(Node& sender) {
    const WeaponKind weapon = weaponOf(sender);
    // A starter pack that was paid for late may have brought it since the panel was drawn.
    if (game().getWeaponUnlocked(weapon)) {
        onWeaponClick(sender);
        return;
    }
    if (!canAfford(unlockPrice(weapon))) {
        return;
    }
    game().addCoin(-unlockPrice(weapon));
    game().setWeaponUnlocked(weapon);
    if (weapon == WeaponKind::RocketLauncher) {
        completeAchievement(AchievementId::RocketMania);
        showAchievementComplete(text(TextId::RocketManiaTitle));
    }
    onWeaponClick(sender); // Its flush saves the whole purchase.
    game().playSelectSound();
}

void ShopLayer::onUpgradePowerClick(Node& sender) {
    const WeaponKind weapon = weaponOf(sender);
    // The price comes from the current level by the same formula that showWeapon uses for the
    // button.
    buyLevel(weapon, getUpgradePowerPrice(weapon, game().getPowerLevel(weapon)), &GameManager::addPowerLevel);
}

void ShopLayer::onUpgradeRateClick(Node& sender) {
    const WeaponKind weapon = weaponOf(sender);
    buyLevel(weapon, getUpgradeRatePrice(weapon, game().getRateLevel(weapon)), &GameManager::addRateLevel);
}

void ShopLayer::buyLevel(WeaponKind weapon, int price, void (GameManager::*addLevel)(WeaponKind)) {
    // The caller worked out the price before the level rises, so the player pays for the step that
    // was offered.
    if (canAfford(price)) {
        (game().*addLevel)(weapon);
        game().payCoins(price);
        game().playSelectSound();
    }
    balanceBar->updateLabels();
    // A new level changes the bar, the next price and perhaps whether the button is still offered.
    updateWeaponLayer();
}

} // namespace quorvane
