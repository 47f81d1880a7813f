/*
 * Lists the gem packs and takes an order from button press to thanks. A press goes through
 * selectProduct and purchaseIt, which shows the sandglass and orders from the platform's store.
 * The store's reports come back through the listener methods to callbackFromBilling, which hands
 * the result to the store that GameManager holds, and react ends the waiting or shows a message.
 * The flag successHandled lets one success through per order, and the sandglass's visibility tells
 * whether the store is waiting.
 */
#include "shop/GemShopLayer.h"

#include "core/GameManager.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Platform.h"
#include "shop/PackRow.h"
#include "ui/Effects.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float debounceSeconds = 0.3f;
constexpr float messageDelaySeconds = 0.2f;

} // namespace

GemShopLayer::GemShopLayer() : CurrencyShop(PAGE_GEM, "gemTitle.png"), sandglass(addChild(makeSandglass())) {
    platform().purchases.setListener(this);
    // Rows are counted apart from the table, so products that are not gem packs leave no gap. The
    // list has room for packCount rows: a sixth would land at (5 - 1 - 5) * 145 = -145, below the
    // content.
    int row = 0;
    for (const ProductInfo& info : productTable) {
        if (info.isGemPack()) {
            addPurchaseItem(row++, info.product);
        }
    }
    game().gemShopLayer = this;
}

std::shared_ptr<GemShopLayer> GemShopLayer::create() {
    return std::make_shared<GemShopLayer>();
}

void GemShopLayer::addPurchaseItem(int row, GemProduct product) {
    const auto onBuy = [this](Node& sender) { selectProduct(sender); };
    const bool largest = row == packCount - 1;
    const PackRow pack = rowPricedInMoney(formatText("gemTitle%d.png", row), onBuy, getPriceStr(product), largest);
    // The tag carries the product to selectProduct, which casts it back, so one handler serves all
    // the rows.
    pack.button->setTag(static_cast<int>(product));
    addPackRow(*this, scrollView->content(), pack, rowPosition(row));
}

void GemShopLayer::goBack() {
    // Another screen may have become the listener since, and its registration must survive this
    // store's closing.
    if (platform().purchases.listener() == this) {
        platform().purchases.removeListener();
    }
    // A success just before closing may still have its thanks pending; without this they could
    // appear over a store that is going away.
    unschedule<&GemShopLayer::purchaseSuccessNow>();
    CurrencyShop::goBack();
}

void GemShopLayer::scrollUp() {
    scrollStep = std::max(scrollStep - 1, firstScrollStep);
}

void GemShopLayer::scrollDown() {
    scrollStep = std::min(scrollStep + 1, lastScrollStep);
}

// Ordering

void GemShopLayer::selectProduct(Node& sender) {
    purchaseIt(static_cast<GemProduct>(sender.tag()));
}

void GemShopLayer::purchaseIt(GemProduct product) {
    // Lets the next success through again; callbackFromBilling drops a success while this is set.
    successHandled = false;
    if (productNameIn(game().marketId, product).empty()) {
        MyMessageBox::sharedMessageBox()->showDialog(*this, "Not available at the moment.");
        return;
    }
    // Presses within 0.3 seconds of an accepted one are dropped, so a double tap places one order.
    if (justPressed) {
        return;
    }
    justPressed = true;
    scheduleOnce<&GemShopLayer::setJustPressedFalse>(debounceSeconds);
    // Comes before the order so that the store's answer finds the waiting display up and can end
    // it.
    showMessageForWaiting();
    order(product);
}

void GemShopLayer::order(GemProduct product) {
    const MarketId market = game().marketId;
    logInfo("Gem market: %d", static_cast<int>(market));
    if (const char* line = purchaseLogLineOf(market)) {
        logInfo("%s", line);
    }
    platform().purchases.purchase(productNameIn(market, product));
}

// The app store's reports

void GemShopLayer::onInitialized(bool succeeded) {
    logInfo("onInitialized: %d", succeeded ? 1 : 0);
}

void GemShopLayer::onSuccess(const Product& /*product*/) {
    logInfo("onSuccess");
    callbackFromBilling(BillingResult::Succeeded);
}

void GemShopLayer::onFailure(const Product& /*product*/, const std::string& /*message*/) {
    logInfo("onFailure");
    callbackFromBilling(BillingResult::Failed);
}

void GemShopLayer::onCanceled(const Product& /*product*/) {
    // A cancelled purchase is treated as a failed one: the waiting ends and the player sees no
    // message.
    callbackFromBilling(BillingResult::Failed);
    logInfo("onCanceled");
}

void GemShopLayer::onProductRequestSuccess(const std::vector<Product>& products) {
    logProductList(products);
}

void GemShopLayer::onProductRequestFailure(const std::string& message) {
    logInfo("onProductRequestFailure: %s", message.c_str());
}

void GemShopLayer::callbackFromBilling(BillingResult result) {
    logInfo("Gemshop - NResult: %d", static_cast<int>(result));
    // The method is static, so it finds its store through GameManager; with none open, the result
    // is dropped.
    GemShopLayer* store = game().gemShopLayer;
    if (!store || (result == BillingResult::Succeeded && store->successHandled)) {
        return;
    }
    store->react(result);
    logInfo("callback complete");
}

void GemShopLayer::react(BillingResult result) {
    switch (result) {
    case BillingResult::ItemsLoading: logInfo("Load SKU Items"); break;
    case BillingResult::ItemsLoaded: logInfo("Load SKU Items Complete"); break;
    case BillingResult::ItemIdDiffers: showMessage("Item ID is different from the server!", "OK"); break;
    case BillingResult::Succeeded:
        successHandled = true;
        closeMessageForWaiting();
        purchaseSuccessLater();
        logInfo("GemShop: purchase success");
        break;
    case BillingResult::AlreadyOwned:
        // The waiting display stays up until the delayed box appears, because showMessage is what
        // closes it.
        showMessageBoxLater("Item already purchased.");
        logInfo("GemShop: purchase already owned");
        break;
    case BillingResult::Failed:
        logInfo("GemShop: purchase failed.");
        closeMessageForWaiting();
        break;
    }
}

void GemShopLayer::purchaseSuccessLater() {
    scheduleOnce<&GemShopLayer::purchaseSuccessNow>(messageDelaySeconds);
}

void GemShopLayer::purchaseSuccessNow() {
    thankBuyer();
}

// Waiting and messages

void GemShopLayer::showMessageForWaiting() {
    // Switching the store off a second time would record its close button as meant to stay off.
    if (game().marketId != MarketId::Daduzi && !sandglass->isVisible()) {
        game().disableLayer(this);
        startSpinning(*sandglass);
    }
}

void GemShopLayer::closeMessageForWaiting() {
    // A visible sandglass means that showMessageForWaiting switched the store off, so the layer is
    // enabled only to undo that. This makes the call harmless when nothing is waiting.
    if (sandglass->isVisible()) {
        game().enableLayer(this);
        stopSpinning(*sandglass);
    }
}

void GemShopLayer::showMessage(std::string_view message, std::string_view buttonText) {
    // Must come before the box disables the layer below, since ending the wait enables it again.
    closeMessageForWaiting();
    MyMessageBox::sharedMessageBox()->showDialog(
        *this, [this](Node&) { messageBoxClosed(); }, message, buttonText);
    enableLayerAndMenus(false);
}

void GemShopLayer::showMessageBoxLater(std::string_view message) {
    // Copies the text, because the caller's view may be gone when the box opens 0.2 seconds later.
    // A second message within that time replaces the first.
    pendingMessage = message;
    scheduleOnce<&GemShopLayer::showMessageBoxNow>(messageDelaySeconds);
}

void GemShopLayer::showMessageBoxNow() {
    showMessage(pendingMessage, "OK");
}

void GemShopLayer::messageBoxClosed() {
    enableLayerAndMenus(true);
}

} // namespace quorvane
