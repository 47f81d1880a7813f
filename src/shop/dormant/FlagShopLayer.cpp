/*
 * Sells two sizes of flag pack for gems on a panel laid over another layer. Each row's button
 * leads through selectsmall or selectbig to buy, which either opens the gem shop or takes the
 * gems, adds the flags and redraws the balance bar. Balances live in GameManager, and the layer
 * itself remembers just which size was chosen last.
 */
#include "shop/dormant/FlagShopLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/Platform.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldGemFlag.h"
#include "shop/PackRow.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {
namespace {

// The bar is reached through GameManager and may be absent, in which case there is nothing to
// redraw.
void refreshBalanceBar() {
    if (GoldGemFlag* bar = game().goldGemFlag) {
        bar->updateLabels();
    }
}

} // namespace

FlagShopLayer::FlagShopLayer() {
    const Vec2 centre = winSize.centre();
    const Size panel = addChildAt(Sprite::fromFile(localizedPicture("flagShopBackground.png")), centre)->size();
    // Half the panel's size added to its centre gives a corner, and the offset pulls the button
    // inwards: a 600 by 400 panel puts it at 290, 175 from the centre.
    addMenu(MenuItem::create("yellowCloseButton.png", [this](Node&) { goBack(); }),
            centre + panel.centre() - Vec2{10, 25});
    addPurchaseItem(
        "blueButton.png", "flagTitle0.png", [this](Node&) { selectsmall(); }, centre + Vec2{0, 34}, *this, smallPrice);
    addPurchaseItem(
        "blueButton.png", "flagTitle1.png", [this](Node&) { selectbig(); }, centre - Vec2{0, 111}, *this, bigPrice);
}

std::shared_ptr<FlagShopLayer> FlagShopLayer::create() {
    return std::make_shared<FlagShopLayer>();
}

void FlagShopLayer::addPurchaseItem(std::string_view buttonImage, std::string_view iconImage, Pressable::Handler onBuy,
                                    Vec2 position, Node& parent, int price) {
    addPackRow(*this, parent, rowPricedInGems(buttonImage, iconImage, std::move(onBuy), price), position, {0.5f, 0.5f});
}

void FlagShopLayer::selectsmall() {
    logInfo("select small");
    buy(false, "깃발 구입 완료!");
}

void FlagShopLayer::selectbig() {
    buy(true, "깃발 구매 완료!");
}

void FlagShopLayer::buy(bool big, const char* koreanThanks) {
    const int price = big ? bigPrice : smallPrice;
    // Having exactly the price is enough: 10 gems buy the small pack and leave 0, while 9 open the
    // gem shop and nothing is charged.
    if (price > game().getGem()) {
        game().pushLayer(this, GemShopLayer::create());
        return;
    }
    bigChosen = big;
    MyMessageBox::sharedMessageBox()->showDialog(*this, koreanOrEnglish(koreanThanks, "Flag purchased. Thank you!"));
    game().takeGems(price);
    game().addFlag(big ? bigFlags : smallFlags);
    refreshBalanceBar();
}

void FlagShopLayer::goBack() {
    game().popLayer(this);
}

void FlagShopLayer::onUpdateUserComplete() {
    game().payGems(bigChosen ? bigPrice : smallPrice);
    refreshBalanceBar();
    logInfo("onUpdateUserComplete");
}

// The player is shown the message alone; the code goes to the log.
void FlagShopLayer::onUpdateUserErrorComplete(const char* code, const char* message) {
    platform().activity.showMessageBox(message, "onUpdateUserErrorComplete");
    logInfo("onUpdateUserErrorComplete : %s, %s", code, message);
}

} // namespace quorvane
