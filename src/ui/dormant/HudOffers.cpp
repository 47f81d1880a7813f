/*
 * Runs the offers that open over a stage, from building the popup to paying for uses. Opening one
 * holds the stage and switches the HUD's buttons off, and closeOffer reverses both. Purchases all
 * go through buyUses, which either pays and stores the uses or asks whether the player wants more
 * coins. The coin shop takes the place of an open offer and holds the stage itself.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "shop/GoldGemFlag.h"
#include "shop/ShopLayer.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr int developerCoins = 10000;

} // namespace

void HudLayer::showInvisibleLayer() {
    holdStage();
    enableButtons(false);
    // Drops an earlier popup first, because the handle can follow only one.
    discard(invisiblePopup);
    invisiblePopup = addChild(EnableLayer::create());

    const Vec2 centre = winSize.centre();
    const auto addPicture = [&](std::string_view file, Vec2 offset) {
        return invisiblePopup->addChildAt(Sprite::fromFile(file), centre + offset);
    };
    const Size panel = addPicture("invisibleImmortalBackground.png", {})->size();
    addPicture("invisibleDescription.png", {-40, 10});
    // The move that takes no time puts the picture back at the centre at the start of each round;
    // without it the 80 points to the left would add up.
    addPicture("invisiblePimo.png", {})
        ->run(repeatForever(sequence(moveTo(0, centre), moveBy(0.8f, {-80, 0}), delay(0.6f))));
    addPicture("invisibleTitle.png", {-60, 62});
    addInvisibleOfferButtons(panel);

    auto caption = makeHudLabel("Nothing can\ntouch pimo!", 1);
    caption->setAlignment(Align::Centre);
    // Anchored at the middle of its left edge, so the text grows to the right from the given
    // point.
    caption->setAnchor({0, 0.5f});
    invisiblePopup->addChildAt(caption, centre - Vec2{80, 50});
}

void HudLayer::addInvisibleOfferButtons(Size panel) {
    // `action` is captured by value because the handler runs long after this function has
    // returned.
    const auto addButton = [this](const char* normal, const char* held, Vec2 offset, void (HudLayer::*action)()) {
        return addMenu(MenuItem::create(normal, held, [this, action](Node&) { (this->*action)(); }),
                       winSize.centre() + offset, *invisiblePopup);
    };
    addButton("invisibleThreeButton.png", "invisibleThreeButtonDown.png", {68, 42}, &HudLayer::buyThreeInvisible);
    addButton("invisibleTenButton.png", "invisibleTenButtonDown.png", {68, 0}, &HudLayer::buyTenInvisible);
    addButton("getMoney.png", "getMoneyDown.png", {68, -52}, &HudLayer::showCoinShopLayer);
    // Half the panel's size, added to the centre, reaches the panel's top right corner: a panel of
    // 400 by 300 gives an offset of (200, 150).
    addButton("yellowCloseButton.png", "", panel.centre(), &HudLayer::closeInvisibleLayer)->setScale(0.5f);
}

void HudLayer::closeInvisibleLayer() {
    closeOffer(invisiblePopup);
}

void HudLayer::closeImmortalLayer() {
    closeOffer(immortalPopup);
}

void HudLayer::closeOffer(Handle<EnableLayer>& offer) {
    // With no offer open, nothing is released or switched on, so a repeated close does not undo
    // someone else's hold.
    if (offer) {
        releaseStage();
        enableButtons(true);
        discard(offer);
    }
}

void HudLayer::buyThreeInvisible() {
    buyUses(saved::invisibleItemCount, 3, 2000, invisiblePopup);
}

void HudLayer::buyTenInvisible() {
    buyUses(saved::invisibleItemCount, 10, 6000, invisiblePopup);
}

void HudLayer::buyThreeImmortal() {
    buyUses(saved::immortalItemCount, 3, 3000, immortalPopup);
}

void HudLayer::buyTenImmortal() {
    buyUses(saved::immortalItemCount, 10, 9000, immortalPopup);
}

void HudLayer::buyUses(const char* key, int uses, int price, EnableLayer* offer) {
    // Having exactly the price is enough: 2000 coins buy the three uses that cost 2000. New uses
    // are added to those already stored, and the sum stops at the limit instead of wrapping. With
    // too few coins and no offer given, nothing happens.
    if (game().getCoin() >= price) {
        game().setIntegerForKey(key, saturatingSum(game().getIntegerForKey(key, 0), uses));
        game().payCoins(price);
    } else if (offer) {
        offer->enableLayerAndMenus(false);
        MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(
            *this, [this](Node& caller) { suggestShopClosed(caller); }, "NOT ENOUGH COINS. do you want some?", "OK");
    }
}

void HudLayer::suggestShopClosed(Node& caller) {
    // In a partner market a confirmed answer opens nothing.
    if (wasConfirmed(caller) && !isPartner(game().marketId)) {
        game().pushLayer(&caller, GoldGemFlag::create());
    }
}

void HudLayer::showCoinShopLayer() {
    // The offers are discarded, not closed: closeOffer would release the stage and switch the
    // buttons on just before showShopLayer does the opposite.
    discard(invisiblePopup);
    discard(immortalPopup);
    showShopLayer();
    game().getShopLayer()->openShop();
}

void HudLayer::showShopLayer() {
    // The developer's coins are added before updateCoin is called below, so the shop is refreshed
    // after the change.
    if (game().developerMode) {
        game().addCoin(developerCoins);
        game().saveCoin();
    }
    enableButtons(false);
    const std::shared_ptr<ShopLayer> shop = game().getShopLayer();
    shop->updateCoin();
    addChild(shop);
    holdStage();
}

} // namespace quorvane
