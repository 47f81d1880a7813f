#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/services/Store.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "platform/Platform.h"
#include "shop/Products.h"
#include "ui/Effects.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr const char* sandglassName = "SandGlassForIAP";

struct OfferButton {
    const char* name;
    void (TitleScene::*action)();
};

constexpr std::array<OfferButton, 4> offerButtons{{
    {"btnSmall", &TitleScene::onStarterPackSmall},
    {"btnMiddle", &TitleScene::onStarterPackMiddle},
    {"btnBig", &TitleScene::onStarterPackBig},
    {"btnClose", &TitleScene::onCloseStarterPackClick},
}};

struct PriceLabel {
    const char* name;
    GemProduct pack;
};

constexpr std::array<PriceLabel, 3> priceLabels{{
    {"lblSmallPrice", GemProduct::StarterSmall},
    {"lblMiddlePrice", GemProduct::StarterMiddle},
    {"lblBigPrice", GemProduct::StarterBig},
}};

} // namespace

void TitleScene::offerStarterPackEveryOtherTime() {
    if (store().getBool(saved::starterPackPurchased, false)) {
        return;
    }
    const bool due = store().getBool(saved::starterPackShown, true);
    if (due) {
        showStarterOffer();
    }
    store().setBool(saved::starterPackShown, !due);
}

void TitleScene::showStarterOffer() {
    const auto offer = loadCentredLayout("StartPack.csb");
    if (!offer) {
        return;
    }
    game().setPage(PAGE_STARTER);
    starterOffer = offer;
    game().pushLayer(this, offer);
    for (const OfferButton& entry : offerButtons) {
        if (auto* button = offer->find<Button>(entry.name)) {
            button->setHandler([this, action = entry.action](Node&) { (this->*action)(); });
        }
    }
}

void TitleScene::showStarterPrices() {
    for (const PriceLabel& entry : priceLabels) {
        Label* label = starterOffer ? starterOffer->find<Label>(entry.name) : nullptr;
        const std::string price = priceTextOf(entry.pack);
        if (label && !price.empty()) {
            game().setLocallizedFont(label);
            label->setText(price);
        }
    }
}

void TitleScene::onStarterPackSmall() {
    buyStarterPack(GemProduct::StarterSmall);
}

void TitleScene::onStarterPackMiddle() {
    buyStarterPack(GemProduct::StarterMiddle);
}

void TitleScene::onStarterPackBig() {
    buyStarterPack(GemProduct::StarterBig);
}

void TitleScene::buyStarterPack(GemProduct pack) {
    if (starterOffer) {
        showSandglass(*starterOffer);
    }
    platform().purchases.purchase(findProduct(pack)->name);
}

void TitleScene::onCloseStarterPackClick() {
    // A payment can arrive long after the offer was closed, with any other page on top.
    if (starterOffer) {
        game().setPage(PAGE_TITLE);
        game().popLayer(starterOffer);
        starterOffer = nullptr;
    }
}

void TitleScene::showSandglass(Node& node) {
    Sprite* busySign = node.addChildAt(makeSandglass(), node.size().centre());
    busySign->setName(sandglassName);
    startSpinning(*busySign);
    // Far larger than the window, since it turns with the sandglass.
    busySign->addChildAt(makeCover(), {}, -1)->setScale(windowSize().width, windowSize().height);
}

void TitleScene::removeSandglass() {
    const Node& host = starterOffer ? *starterOffer : *this;
    if (Node* busySign = host.find(sandglassName)) {
        busySign->removeFromParent();
    }
}

} // namespace quorvane
