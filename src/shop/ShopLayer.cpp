/*
 * Sets up the shop's screen and holds what its weapon and costume shelves share: the affordability
 * check, the offer of coins, the achievement toast and the way back. The constructor loads the
 * layout, lets each shelf set itself up from it, and lays the balance bar on top. Purchases in the
 * shelves call canAfford first; on a no, a confirmed message box opens the coin shop through the
 * balance bar.
 */
#include "shop/ShopLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/widgets/Layout.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldGemFlag.h"
#include "shop/GoldShopLayer.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Toast.h"

namespace quorvane {
namespace {

constexpr int layoutZ = -1;
constexpr int balanceBarZ = 100;

} // namespace

ShopLayer::ShopLayer() {
    setTouchEnabled(true);
    setKeysEnabled(true);
    addChild(makeCover(), layoutZ)->setOpacity(255);
    addMenu(makeBackButton([this](Node&) { goBack(); }), backButtonPosition());

    // Whatever the hero carries is his, even if the save says otherwise.
    game().setWeaponUnlocked(game().getLastWeapon());
    // Without the layout the shelves are left out, but the back button and the balance bar are
    // still added.
    if (const auto layout = loadCentredLayout("Shop.csb")) {
        layoutRoot = addChild(layout, layoutZ);
        setUpWeapons();
        setUpCostumes();
    }

    // Null until here, so the set-up of the shelves must not use it.
    balanceBar = addChild(GoldGemFlag::create(), balanceBarZ);
    balanceBar->keepClearOfCroppedEdge();
    game().shopLayer = this;
}

std::shared_ptr<ShopLayer> ShopLayer::create() {
    return std::make_shared<ShopLayer>();
}

std::shared_ptr<Scene> ShopLayer::scene() {
    return Scene::holding(create());
}

void ShopLayer::goBack() {
    game().flush();
    game().setPage(PAGE_TITLE);
    scenes().pop();
}

// The current page decides which of the three layers goes back; the result is true only if one
// did.
bool ShopLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) {
        return false;
    }
    const PageId page = game().getPage();
    if (page == PAGE_SHOP) {
        goBack();
    } else if (page == PAGE_GOLD && game().goldShopLayer) {
        game().goldShopLayer->goBack();
        logInfo("PAGE_GOLD backk");
    } else if (page == PAGE_GEM && game().gemShopLayer) {
        game().gemShopLayer->goBack();
        logInfo("PAGE_GEM backk");
    } else {
        return false;
    }
    return true;
}

bool ShopLayer::canAfford(int price) {
    const bool enough = game().getCoin() >= price;
    if (!enough) {
        offerCoins();
    }
    return enough;
}

void ShopLayer::offerCoins() {
    MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(
        *this, [this](Node& caller) { goldMessageBoxClosed(caller); }, text(TextId::NotEnoughCoins), text(TextId::Ok));
    game().playSoundEffect(SoundId::RocketLaunch);
}

void ShopLayer::goldMessageBoxClosed(Node& caller) {
    if (wasConfirmed(caller)) {
        balanceBar->openShop(ShopKind::Coins);
    }
}

void ShopLayer::showAchievementComplete(std::string_view title) {
    // Both callbacks work on the toast alone and capture nothing of this layer.
    toastHolder = addToast(*this, title, call([](Node& toast) { achievementEffect(toast); }),
                           call([](Node& toast) { nodeMoveDone(&toast); }));
}

void ShopLayer::achievementEffect(Node& toast) {
    tickToast(toast);
}

void ShopLayer::nodeMoveDone(Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

} // namespace quorvane
