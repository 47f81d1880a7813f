#pragma once

#include "shop/CurrencyShop.h"
#include "shop/Products.h"

namespace quorvane {

enum class BillingResult { ItemsLoading = 1, ItemsLoaded, ItemIdDiffers, Succeeded, AlreadyOwned, Failed };

/// The gem store. Show it with GameManager::pushLayer. It orders and thanks; the gems come from grantPurchase, whether
/// or not the store is still open.
class GemShopLayer : public CurrencyShop, public PurchaseListener {
public:
    GemShopLayer();

    static std::shared_ptr<GemShopLayer> create();

    void purchaseIt(GemProduct product);
    /// Acts on the store that is open, if any.
    static void callbackFromBilling(BillingResult result);
    static std::string getPriceStr(GemProduct product) { return priceTextOf(product); }

    void goBack() override;
    void scrollUp() override;
    void scrollDown() override;

    void onInitialized(bool succeeded) override;
    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void onProductRequestSuccess(const std::vector<Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;

    // Unused (dormant/GemShopLeftovers.cpp)

    void showMessageWithoutButton(std::string_view message);
    void closeMessage();
    /// Empty outside the gem packs of the two markets that have fixed prices.
    static const char* getPriceStrForKakaoBilling(GemProduct product);

private:
    void addPurchaseItem(int row, GemProduct product);
    void selectProduct(Node& sender);
    void setJustPressedFalse() { justPressed = false; }
    void order(GemProduct product);
    void react(BillingResult result);
    void purchaseSuccessLater();
    void purchaseSuccessNow();

    void showMessageForWaiting();
    void closeMessageForWaiting();
    void showMessage(std::string_view message, std::string_view buttonText);
    void showMessageBoxLater(std::string_view message);
    void showMessageBoxNow();
    void messageBoxClosed();

    Sprite* sandglass;
    bool successHandled = false;
    bool justPressed = false;
    int scrollStep = firstScrollStep;
    std::string pendingMessage;
};

} // namespace quorvane
