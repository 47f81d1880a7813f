/*
 * Shows the coin and gem balances on two buttons that open the matching shops. A timer compares
 * the game's balances with the last ones shown and rewrites the labels when any differs, so code
 * that changes a balance need not tell the bar. The constructor makes the buttons, then the labels
 * on them, and only then fills the labels and starts the timer, as each step uses what the one
 * before it made.
 */
#include "shop/GoldGemFlag.h"

#include "core/GameManager.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldShopLayer.h"
#include "shop/dormant/FlagShopLayer.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr float refreshSeconds = 0.33f;
constexpr float countWidthPoints = 116;
constexpr Color coinColor{255, 229, 86};
constexpr Color gemColor{255, 97, 252};
constexpr Color countOutline{15, 15, 15};

bool sellsCurrency() {
    return game().marketId != MarketId::NoPurchases;
}

StrokeLabel* addCount(MenuItem& button, Color color) {
    auto label = StrokeLabel::create("", 25, 3, color, countOutline, font::pixel);
    label->shrinkToFit({countWidthPoints, 0});
    return button.addChildAt(label, button.size().centre() + Vec2{0, 1});
}

} // namespace

GoldGemFlag::GoldGemFlag() {
    // Where nothing can be bought, the buttons get other pictures and stay as plain counters:
    // openShop ignores them in that market.
    const auto coins = makeButton(ShopKind::Coins, sellsCurrency() ? "coinTopButton.png" : "coinTopButton_NoIAP.png");
    const auto gems = makeButton(ShopKind::Gems, sellsCurrency() ? "gemTopButton.png" : "gemTopButton_NoIAP.png");
    gems->setEnabled(game().marketId != MarketId::Ouya);
    addChild(Menu::create({coins, gems}))->setAnchor({0, 0});
    coinButton = coins.get();
    gemButton = gems.get();
    // Needs coinButton and gemButton, which are set just above. The numbers are offsets from the
    // window's centre, so in a window 960 wide the buttons stand at 620 and 840.
    placeButtons(140, 360);
    coinLabel = addCount(*coins, coinColor);
    gemLabel = addCount(*gems, gemColor);

    updateLabels();
    scheduleTick();
    logInfo("GCnt: %d, CCnt: %d, FCnt: %d", lastGem, lastCoin, lastFlag);
}

std::shared_ptr<GoldGemFlag> GoldGemFlag::create() {
    return std::make_shared<GoldGemFlag>();
}

std::shared_ptr<MenuItem> GoldGemFlag::makeButton(ShopKind kind, std::string_view picture) {
    auto button = MenuItem::create(picture, [this, kind](Node&) { openShop(kind); });
    button->setTag(static_cast<int>(kind));
    return button;
}

void GoldGemFlag::keepClearOfCroppedEdge() {
    if (game().marketId == MarketId::Ouya) {
        setPosition({0, -20});
    }
}

void GoldGemFlag::placeButtons(float coinX, float gemX) {
    coinButton->setPosition({winSize.width / 2 + coinX, topY});
    gemButton->setPosition({winSize.width / 2 + gemX, topY});
}

void GoldGemFlag::scheduleTick() {
    updateTickForHttpTime();
    // Removes an earlier timer first, so that calling scheduleTick again does not leave two
    // running.
    unschedule<&GoldGemFlag::updateTickForHttpTime>();
    schedule<&GoldGemFlag::updateTickForHttpTime>(refreshSeconds);
}

void GoldGemFlag::updateTickForHttpTime() {
    if (!balancesChanged()) {
        return;
    }
    if (game().getFlag() >= game().maxFlag) {
        updateTimeLabel("MAX");
    }
    updateLabels();
}

bool GoldGemFlag::balancesChanged() const {
    return lastCoin != game().getCoin() || lastGem != game().getGem() || lastFlag != game().getFlag();
}

void GoldGemFlag::updateLabels() {
    // These copies are what balancesChanged compares against. If they were not renewed here, one
    // change would make every later tick rewrite the labels.
    lastCoin = game().getCoin();
    lastGem = game().getGem();
    lastFlag = game().getFlag();
    coinLabel->setString(formatText("%d", lastCoin));
    gemLabel->setString(formatText("%d", lastGem));
}

void GoldGemFlag::openShop(ShopKind kind) {
    // The shop is pushed onto the screen that holds the bar, so a bar without a parent has nowhere
    // to open it.
    if (!parent()) {
        return;
    }
    // Coins and gems need a market that sells currency, while the flag shop opens in any market.
    if (kind == ShopKind::Coins && sellsCurrency()) {
        game().pushLayer(parent(), GoldShopLayer::create());
    } else if (kind == ShopKind::Gems && sellsCurrency()) {
        showGemShop();
    } else if (kind == ShopKind::Flags) {
        game().pushLayer(parent(), FlagShopLayer::create());
    }
}

void GoldGemFlag::showGemShop() {
    if (!parent()) {
        return;
    }
    const auto store = GemShopLayer::create();
    gemShop = store;
    game().pushLayer(parent(), store);
}

} // namespace quorvane
