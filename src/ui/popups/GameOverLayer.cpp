/*
 * Offers three ways on after a lost stage: play it again, go to the theme list or go to the title.
 * Each one hands over to a function that pops scenes, after which only objects reached through the
 * game are used and nothing of this popup.
 */
#include "ui/popups/GameOverLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/TimeManager.h"
#include "frontend/TitleScene.h"
#include "ui/popups/Exits.h"

namespace quorvane {

GameOverLayer::GameOverLayer() : background(addChild(Sprite::fromFile("gameOverBackground.png"))) {
    // Half the background's width as the x position sets the panel flush with the left edge, and
    // the buttons are placed from its middle.
    const Vec2 middle{background->size().width / 2, size().height / 2};
    background->setPosition(middle);

    addMenu(game().createMenuWithLabel("yesButtonShort.png", koreanOrEnglish("다시하기", "RESTART"), 30, white,
                                       outlineOrange, [this](Node&) { restart(); }),
            middle + Vec2{-10, 58});
    addMenu(MenuItem::create(localizedPicture("goToStageSelectionButton.png"), [this](Node&) { goStages(); }),
            middle + Vec2{-10, -150});
    addMenu(MenuItem::create(localizedPicture("homeButton.png"), [this](Node&) { goTitle(); }),
            middle + Vec2{-10, -250});
}

std::shared_ptr<GameOverLayer> GameOverLayer::create() {
    return std::make_shared<GameOverLayer>();
}

void GameOverLayer::restart() {
    replayStage();
}

void GameOverLayer::goStages() {
    hideAds();
    leaveForThemeList();
    game().showBanner();
}

void GameOverLayer::goTitle() {
    hideAds();
    TimeManager::getInstance().getHttpTime();
    leaveForTitle();
    game().showBanner();
    // The title layer may be null. If it exists, it is asked to add its listener once its scene is
    // on top again.
    if (game().titleLayer) {
        game().titleLayer->addListener();
    }
}

} // namespace quorvane
