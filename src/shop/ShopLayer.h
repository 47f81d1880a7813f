#pragma once

#include "core/Achievements.h"
#include "core/Codes.h"
#include "ui/EnableLayer.h"

namespace engine {
class Label;
class Layout;
} // namespace engine

namespace quorvane {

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
    /// A row of panels in the layout, each tagged with its weapon or costume.
    struct Shelf {
        Node* content = nullptr;
        std::vector<Node*> panels;
    };
    using ClickHandler = void (ShopLayer::*)(Node& sender);

    // ShopLayer.cpp

    void loadLayout();
    Shelf findShelf(std::string_view name, const char* panelName, int count) const;
    void connect(Node& panel, std::string_view buttonName, ClickHandler handler);
    static void showPrice(Node& button, int coins);
    static void mark(Sprite& check, const Node& panel, Vec2 offset);
    /// Offers the coin shop when the answer is no.
    bool canAfford(int price);
    void offerCoins();
    void goldMessageBoxClosed(Node& caller);
    void achievementEffect(Node& toast);
    void nodeMoveDone(Node* node);

    // ShopWeapons.cpp

    void setUpWeapons();
    void updateWeaponLayer();
    void updateWeaponPanel(Node& panel);
    void onWeaponClick(Node& sender);
    void onUnlockWeaponClick(Node& sender);
    void onUpgradePowerClick(Node& sender);
    void onUpgradeRateClick(Node& sender);
    void payForUpgrade(int price);

    // ShopCostumes.cpp

    void setUpCostumes();
    void updateCostumeLayer();
    void showOwnedCostume(Node& panel);
    void showLockedCostume(Node& panel);
    void onCostumeClick(Node& sender);
    void buyCostume(Node& sender);

    // dormant/ShopLeftovers.cpp

    void upgradeForOneCoin(const char* levelKey, int maxLevel);
    void recordProgress(AchievementId id, int count, int goal);

    static constexpr int maxPowerLevel = maxWeaponLevel;
    static constexpr int maxRateLevel = maxWeaponLevel;

    Size winSize = windowSize();
    Layout* layoutRoot = nullptr;
    Shelf weapons;
    Shelf costumes;
    Sprite* weaponCheck = nullptr;
    Sprite* costumeCheck = nullptr;
    GoldGemFlag* balanceBar = nullptr;
    Handle<Label> coinLabel;
    Handle<Node> toastHolder;
};

} // namespace quorvane
