#include "frontend/TitleScene.h"

#include "platform/Platform.h"
#include "shop/GoldGemFlag.h"
#include "shop/Products.h"

namespace quorvane {

void TitleScene::addIAPListener() {
    platform().purchases.setListener(this);
}

/// The goods have been handed over and saved by now; see grantPurchase.
void TitleScene::onSuccess(const Product& product) {
    logInfo("onSuccess");
    balanceBar->updateLabels();
    if (const ProductInfo* info = findProduct(product.name); info && info->isStarterPack()) {
        onCloseStarterPackClick();
    }
}

void TitleScene::onFailure(const Product& /*product*/, const std::string& /*message*/) {
    removeSandglass();
}

void TitleScene::onCanceled(const Product& /*product*/) {
    removeSandglass();
}

void TitleScene::onProductRequestSuccess(const std::vector<Product>& products) {
    logProductList(products);
    recordPrices(products);
    showStarterPrices();
}

void TitleScene::onProductRequestFailure(const std::string& message) {
    logInfo("onProductRequestFailure: %s", message.c_str());
}

void TitleScene::onConnectionStatusChanged(int status) {
    logInfo("onConnectionStatusChanged: %d", status);
}

void TitleScene::onScoreSubmitted() {
    logInfo("onScoreSubmitted");
}

void TitleScene::onIncrementalAchievementUnlocked(const std::string& /*name*/) {
    logInfo("onIncrementalAchievementUnlocked");
}

void TitleScene::onIncrementalAchievementStep(const std::string& /*name*/, int /*step*/) {
    logInfo("onIncrementalAchievementStep");
}

void TitleScene::onAchievementUnlocked(const std::string& /*name*/) {
    logInfo("onAchievementUnlocked");
}

} // namespace quorvane
