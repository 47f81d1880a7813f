/*
 * Declares the shop's layer, whose methods are spread over several source files, among them one
 * for the screen as a whole and one for each shelf. The shelves have the same shape: set-up fills
 * a list of panels, an update method redraws them from the game's state, and the click handlers
 * change that state and update again.
 */
#pragma once

#include "core/Achievements.h"
#include "core/Codes.h"
#include "ui/EnableLayer.h"

namespace engine {
class Label;
class Layout;
} // namespace engine

namespace quorvane {

class GameManager;
class GoldGemFlag;

/// The weapon and costume shop. Each purchase is saved together with its price.
class ShopLayer : public EnableLayer {
public:
    ShopLayer();

    static std::shared_ptr<ShopLayer> create();
    static std::shared_ptr<Scene> scene();

    void goBack();
    bool onKeyReleased(KeyCode key) override;
    void showAchievementComplete(std::string_view title);

    static const char* getSkill(CostumeIndex costume);
    // The level is the current one, from which the step up is made, not the one to be reached.
    static int getUpgradePowerPrice(WeaponKind weapon, int level);
    static int getUpgradeRatePrice(WeaponKind weapon, int level);

    // Unused (dormant/ShopLeftovers.cpp)

    void upgradePower();
    void upgradeRate();
    void checkWeaponMaster();
    void checkFashionShow();
    void recommandGoldShop();
    void recommandGemShop();
    void gemMessageBoxClosed(Node& caller);
    void updateCoin();
    void openShop();
    void showWeaponTable() {}
    void showCostumeTable() {}

private:
    // ShopLayer.cpp

    /// Offers the coin shop when the answer is no.
    bool canAfford(int price);
    void offerCoins();
    void goldMessageBoxClosed(Node& caller);
    static void achievementEffect(Node& toast);
    static void nodeMoveDone(Node* node);

    // ShopWeapons.cpp

    void setUpWeapons();
    void updateWeaponLayer();
    void onWeaponClick(Node& sender);
    void onUnlockWeaponClick(Node& sender);
    void onUpgradePowerClick(Node& sender);
    void onUpgradeRateClick(Node& sender);
    // Both upgrades share this; addLevel picks the one that is raised, and price is worked out
    // from the level before.
    void buyLevel(WeaponKind weapon, int price, void (GameManager::*addLevel)(WeaponKind));

    // ShopCostumes.cpp

    void setUpCostumes();
    void updateCostumeLayer();
    void onCostumeClick(Node& sender);
    void wearCostume(CostumeIndex costume);
    void buyCostume(CostumeIndex costume);

    // dormant/ShopLeftovers.cpp

    void upgradeForOneCoin(const char* levelKey, int maxLevel);
    void recordProgress(AchievementId id, int count, int goal);

    static constexpr int maxPowerLevel = maxWeaponLevel;
    static constexpr int maxRateLevel = maxWeaponLevel;

    Size winSize = windowSize();
    // Stays null when the layout fails to load; the shelves are then not set up.
    Layout* layoutRoot = nullptr;
    // Empty, or complete with the panel of weapon n at index n; the costume list below keeps the
    // same rule.
    std::vector<Node*> weaponPanels;
    std::vector<Node*> costumePanels;
    // Set only once the panels were found; a child of the shelf's content, as is costumeCheck.
    Sprite* weaponCheck = nullptr;
    Sprite* costumeCheck = nullptr;
    GoldGemFlag* balanceBar = nullptr;
    Handle<Label> coinLabel;
    Handle<Node> toastHolder;
};

} // namespace quorvane
