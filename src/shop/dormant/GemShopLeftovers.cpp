/*
 * Shows and closes a message over the gem shop, and looks up a product's price text for the
 * current market.
 */
#include "shop/GemShopLayer.h"

#include "core/GameManager.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {

// The layer stays disabled until closeMessage enables it again, so the two calls belong together.
void GemShopLayer::showMessageWithoutButton(std::string_view message) {
    game().disableLayer(this);
    logInfo("showMessagWithoutButton");
    MyMessageBox::sharedMessageBox()->showDialog(*this, message);
}

void GemShopLayer::closeMessage() {
    game().enableLayer(this);
    MyMessageBox::sharedMessageBox()->close();
}

const char* GemShopLayer::getPriceStrForKakaoBilling(GemProduct product) {
    constexpr std::array dollars{"0.99", "4.99", "9.99", "29.99", "49.99"};
    constexpr std::array won{"1100", "5500", "11000", "33000", "55000"};
    // Products count from 1: product 2 gives index 1, "4.99" or "5500". Product 0 wraps to a huge
    // unsigned index and gets the empty text.
    const std::size_t index = static_cast<std::size_t>(product) - 1;
    if (index >= dollars.size()) {
        return "";
    }
    switch (game().marketId) {
    case MarketId::AppStore: return dollars[index];
    case MarketId::GooglePlayPaid: return won[index];
    default: return "";
    }
}

} // namespace quorvane
