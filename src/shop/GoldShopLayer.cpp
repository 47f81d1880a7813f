/*
 * Fills a scrolling list with five rows, each offering coins for gems, and carries out the
 * exchange. A press on a row runs its select method, which leads to buy; there the gem balance
 * decides between the trade and a way to get more gems. Prices and coin amounts come from two
 * tables indexed by the pack's number.
 */
#include "shop/GoldShopLayer.h"

#include "core/GameManager.h"
#include "engine/widgets/ScrollView.h"
#include "shop/GemShopLayer.h"
#include "shop/PackRow.h"
#include "ui/widgets/MyMessageBox.h"

#include <algorithm>

namespace quorvane {

GoldShopLayer::GoldShopLayer() : CurrencyShop(PAGE_GOLD, "coinTitle.png") {
    addPurchaseItem(CoinPack::Small, &GoldShopLayer::selectsmall);
    addPurchaseItem(CoinPack::Middle, &GoldShopLayer::selectmiddle);
    addPurchaseItem(CoinPack::Big, &GoldShopLayer::selectbig);
    addPurchaseItem(CoinPack::Huge, &GoldShopLayer::selecthuge);
    addPurchaseItem(CoinPack::Great, &GoldShopLayer::selectgreat);
    // While the page is PAGE_GOLD, ShopLayer passes the back key on through this pointer.
    game().goldShopLayer = this;
}

std::shared_ptr<GoldShopLayer> GoldShopLayer::create() {
    return std::make_shared<GoldShopLayer>();
}

void GoldShopLayer::addPurchaseItem(CoinPack pack, void (GoldShopLayer::*select)()) {
    const int index = static_cast<int>(pack);
    const auto onBuy = [this, select](Node&) { (this->*select)(); };
    const int price = packGemPrices[static_cast<std::size_t>(pack)];
    const PackRow row = rowPricedInGems("blueButton.png", formatText("coinTitle%d.png", index), onBuy, price);
    addPackRow(*this, scrollView->content(), row, rowPosition(index));
}

void GoldShopLayer::buy(CoinPack pack) {
    const auto index = static_cast<std::size_t>(pack);
    // In developer mode the Huge pack goes through even with too few gems; its price is still
    // charged.
    const bool onCredit = game().developerMode && pack == CoinPack::Huge;
    if (packGemPrices[index] > game().getGem() && !onCredit) {
        showGemShop();
        return;
    }
    game().addCoin(packCoins[index]);
    game().payGems(packGemPrices[index]);
    thankBuyer();
}

void GoldShopLayer::showGemShop() {
    if (game().marketId == MarketId::Ouya) {
        MyMessageBox::sharedMessageBox()->showDialog(*this, "Not enough gems.");
    } else {
        game().pushLayer(this, GemShopLayer::create());
    }
}

void GoldShopLayer::scrollUp() {
    // Clamped, so scrolling past the first step changes nothing.
    scrollIndex = std::max(scrollIndex - 1, firstScrollStep);
}

void GoldShopLayer::scrollDown() {
    scrollIndex = std::min(scrollIndex + 1, lastScrollStep);
}

} // namespace quorvane
