/*
 * Declares the coin shop's layer and the numbers behind its trades, with one select method for
 * each pack that hands over to a common buy.
 */
#pragma once

#include "shop/CurrencyShop.h"

#include <array>

namespace quorvane {

// The order matters: a pack's value indexes both tables below, numbers its title picture and sets
// its row, so Small is 0.
enum class CoinPack { Small, Middle, Big, Huge, Great };

/// The coin shop, where gems buy coins. Show it with GameManager::pushLayer.
class GoldShopLayer : public CurrencyShop {
public:
    GoldShopLayer();

    static std::shared_ptr<GoldShopLayer> create();

    void selectsmall() { buy(CoinPack::Small); }
    void selectmiddle() { buy(CoinPack::Middle); }
    void selectbig() { buy(CoinPack::Big); }
    void selecthuge() { buy(CoinPack::Huge); }
    void selectgreat() { buy(CoinPack::Great); }
    void showGemShop();

    void scrollUp() override;
    void scrollDown() override;
    void messageBoxClosed(Node& /*caller*/) {}
    void onkeyBackClicked() { goBack(); }

private:
    // Big, for example, is index 2: 100 gems buy 11000 coins.
    static constexpr std::array<int, packCount> packGemPrices{10, 50, 100, 300, 500};
    static constexpr std::array<int, packCount> packCoins{1000, 5000, 11000, 36000, 65000};

    void addPurchaseItem(CoinPack pack, void (GoldShopLayer::*select)());
    void buy(CoinPack pack);

    int scrollIndex = firstScrollStep;
};

} // namespace quorvane
