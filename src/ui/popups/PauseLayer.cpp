/*
 * The pause popup, which resumes play or leaves the stage. It relies on HudLayer::showPauseLayer
 * having stopped play and disabled the HUD, and goBack puts each of those back. Restart and
 * toStages leave without resuming, since the stage's scene is popped.
 */
#include "ui/popups/PauseLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "frontend/StageSelectScene.h"
#include "shop/dormant/GameStartLayer.h"
#include "ui/Effects.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/Exits.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {

PauseLayer::PauseLayer() {
    setKeysEnabled(true);
    backdrop = addChild(makeBackdrop());
    panel = addChild(Sprite::fromFile("pauseBackground.jpg"));
    panel->setPosition({panel->size().width / 2, winSize.height / 2});

    const auto addButton = [this](std::string_view picture, float rise, void (PauseLayer::*action)()) {
        addMenu(MenuItem::create(localizedPicture(picture), [this, action](Node&) { (this->*action)(); }),
                panel->position() + Vec2{-10, rise});
    };
    addButton("resumeButton.png", 80, &PauseLayer::goBack);
    addButton("restartButton.png", -150, &PauseLayer::restart);
    addButton("goToStageSelectionButton.png", -250, &PauseLayer::toStages);
    // Lets the rest of the game reach the open popup.
    game().pauseLayer = this;
}

std::shared_ptr<PauseLayer> PauseLayer::create() {
    return std::make_shared<PauseLayer>();
}

void PauseLayer::runOpenAnimation() {
    // Binding this object leaves a function of node and delay, so the helper can start each menu
    // in turn.
    slideInByTurns(*panel, menus, std::bind_front(&PauseLayer::runButtonAnimation, this));
}

void PauseLayer::runButtonAnimation(Node& node, float delaySeconds) {
    // The buttons start half a panel width to the left.
    slideIn(node, -panel->size().width / 2, delaySeconds);
}

bool PauseLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) {
        return false;
    }
    goBack();
    return true;
}

void PauseLayer::goBack() {
    // A second press, or a back key after the popup has been taken down, must not start play
    // again.
    if (!isRunning()) {
        return;
    }
    game().stageRunning = true;
    releaseStage();
    // The HUD is the usual parent but not assumed to be; under another parent its buttons are not
    // touched. This must come before removeFromParent, after which there is no parent to ask.
    if (auto* hud = dynamic_cast<HudLayer*>(parent())) {
        hud->enableButtons(true);
    }
    // Removal may end this object's life, so only the game is used afterwards.
    removeFromParent();
    game().setPage(PAGE_STAGE);
}

void PauseLayer::restart() {
    game().showInterstitial();
    game().showBanner();
    leaveForStageList();
    // Unlike replayStage, this does not enter the stage directly but sets up the start layer on
    // the stage list.
    game().getGameStartLayer()->setStage();
}

void PauseLayer::toStages() {
    game().showInterstitial();
    leaveForThemeList();
    game().showBanner();
    // The pop lands on the theme list, and the stage list is then set to the theme just played.
    game().getStageSelectLayer(false)->setTheme(game().currentTheme);
}

} // namespace quorvane
