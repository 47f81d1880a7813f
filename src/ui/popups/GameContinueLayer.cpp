/*
 * Asks a fallen hero's player for one of three answers: pay gems, watch a video or give up. Gems
 * and video both end in revive, which wakes the stage and closes the popup, while giving up leads
 * to the game over popup. The video's reward arrives later through reviveByVideo, so each answer
 * first checks isOpen. With too few gems a message box appears, from which the gem store can be
 * opened over this popup.
 */
#include "ui/popups/GameContinueLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "shop/GemShopLayer.h"
#include "ui/Effects.h"
#include "ui/PopupStack.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int revivePriceInGems = 2;

} // namespace

GameContinueLayer::GameContinueLayer() {
    setKeysEnabled(true);
    const Vec2 centre = size().centre();
    // Adding half the background's size to the centre gives its top right corner, from which the
    // close button is placed.
    const Vec2 corner = centre + addChildAt(Sprite::fromFile("reviveBackground.png"), centre)->size().centre();

    Sprite* title = addChildAt(Sprite::fromFile(localizedPicture("reviveBackgroundFont.png")), centre + Vec2{0, 195});
    title->run(repeatForever(sequence(fadeIn(0.1f), delay(0.3f), fadeOut(0.1f), delay(0.1f))));

    addMenu(MenuItem::create(localizedPicture("reviveButton.png"), [this](Node&) { continueGame(); }),
            centre - Vec2{0, 200});
    addMenu(MenuItem::create("yellowCloseButton.png", [this](Node&) { closeLayer(); }), corner - Vec2{50, 50});

    const HudLayer* hud = game().getHudLayer();
    // Without a HUD there is nowhere to note that the video was used, so no video is offered.
    if (hud && !hud->videoReviveUsed) {
        auto video = Button::create("heartVideo.png", [this](Node&) { onVideoReviveClick(); });
        addChildAt(video, centre - Vec2{200, 0});
        wobbleAtFullSize(*video);
        spinIn(*video);
    }

    // Registers the popup with the game, as the video is started through the game and its reward
    // comes after the click has returned.
    game().gameContinueLayer = this;
    game().flush();
}

std::shared_ptr<GameContinueLayer> GameContinueLayer::create() {
    return std::make_shared<GameContinueLayer>();
}

// A popup that is on its way out may still be running, so both conditions are needed to keep a
// second press from being answered.
bool GameContinueLayer::isOpen() const {
    return isRunning() && !isClosing(*this);
}

void GameContinueLayer::continueGame() {
    if (!isOpen()) {
        return;
    }
    // Two gems are enough and leave none; with one gem nothing is paid and the offer stays open.
    if (game().getGem() < revivePriceInGems) {
        reportTooFewGems();
        return;
    }
    game().payGems(revivePriceInGems);
    revive(true);
}

// Paying with gems passes true for full energy, the video passes false.
void GameContinueLayer::revive(bool fullEnergy) {
    if (HelloWorld* stage = game().getCurrentStageLayer()) {
        stage->revive(fullEnergy);
    }
    // A video may end while the gem store is open over this popup, which then goes with it.
    game().setPage(PAGE_STAGE);
    game().popLayer(this);
}

void GameContinueLayer::reportTooFewGems() {
    const auto box = MyMessageBox::sharedMessageBox();
    // These two markets get a plain message without a callback, so no way to the gem store opens
    // from it.
    if (isOneOf(game().marketId, {MarketId::NoPurchases, MarketId::Ouya})) {
        box->showDialog(*this, "Not enough gems.");
    } else {
        box->showDialogWithCloseBox(
            *this, [this](Node& caller) { messageBoxClosed(caller); }, text(TextId::NotEnoughGems), text(TextId::Ok));
    }
}

void GameContinueLayer::messageBoxClosed(Node& caller) {
    // The offer may have been answered while the box was showing, so it is checked again. On
    // partner markets, confirming just closes the matter without a store.
    if (isOpen() && wasConfirmed(caller) && !isPartner(game().marketId)) {
        game().pushLayer(this, GemShopLayer::create());
    }
}

// The back key is handled here only on behalf of a gem store lying above. With no store open it
// returns false and the offer stays.
bool GameContinueLayer::onKeyReleased(KeyCode key) {
    GemShopLayer* gemStore = game().gemShopLayer;
    if (key != KeyCode::Back || game().getPage() != PAGE_GEM || !gemStore) {
        return false;
    }
    gemStore->goBack();
    return true;
}

void GameContinueLayer::onVideoReviveClick() {
    if (HudLayer* hud = game().getHudLayer()) {
        // Marked on the click and not on the reward, so a video that is broken off still uses up
        // the stage's one offer.
        hud->videoReviveUsed = true;
    }
    game().showVideo(VideoRewardKind::Revive);
}

void GameContinueLayer::reviveByVideo() {
    if (isOpen()) {
        revive(false);
    }
}

void GameContinueLayer::closeLayer() {
    if (isOpen()) {
        game().popLayer(this);
        game().pushLayer(parent(), GameOverLayer::create());
    }
}

} // namespace quorvane
