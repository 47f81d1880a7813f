/*
 * Hands out the game's screens and keeps them in GameManager so that they can be shown again. The
 * title scene is reused while it is held, the theme scene is reused but gets a new layer on each
 * call, and the stage selection keeps both scene and layer until a rebuild is asked for. A stage's
 * scene is requested from HelloWorld each time. The getters at the end pass their own member to
 * recordedOrNew.
 */
#include "core/GameManager.h"

#include "frontend/AchievementManager.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"
#include "frontend/TitleScene.h"
#include "shop/ShopLayer.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/popups/PauseLayer.h"
#include "world/HelloWorld.h"

#include <utility>

namespace quorvane {

void GameManager::setPage(PageId newPage) {
    page = newPage;
    if (page == PAGE_TITLE && titleLayer) {
        // Runs each time the title page is set, not just the first time. Without a title layer
        // only the page is recorded.
        titleLayer->addIAPListener();
        logInfo("setpage title addiaplistener");
    }
}

std::shared_ptr<TitleScene> GameManager::getTitleLayer() {
    auto title = recordedOrNew(titleLayer);
    title->checkAttendance();
    return title;
}

std::shared_ptr<Scene> GameManager::getTitleScene() {
    logInfo("getTitleScene 0");
    if (!titleScene) {
        // The attendance check in getTitleLayer runs here only when the scene is built, whereas
        // the title music is started on every call.
        titleScene = Scene::holding(getTitleLayer());
        logInfo("getTitleScene 1");
    }
    logInfo("getTitleScene 2");
    playMusic(MusicId::Title);
    logInfo("getTitleScene 3");
    return titleScene;
}

std::shared_ptr<Scene> GameManager::getThemeSelectScene(bool rebuild) {
    if (!themeSelectScene || rebuild) {
        logInfo("getTheme creates instance");
        themeSelectScene = std::make_shared<Scene>();
        logInfo("getTheme creates instance done");
    }
    if (themeSelectLayer) {
        // The former layer leaves its scene before the new one is added; otherwise a reused scene
        // would hold two of them.
        themeSelectLayer->removeFromParent();
    }
    themeSelectLayer = themeSelectScene->addChild(ThemeSelectScene::create());
    themeSelectLayer->setKeysEnabled(true);
    themeSelectLayer->setTheme();
    return themeSelectScene;
}

std::shared_ptr<StageSelectScene> GameManager::getStageSelectLayer(bool rebuild) {
    if (!keptStageSelectLayer || rebuild) {
        if (keptStageSelectLayer) {
            keptStageSelectLayer->removeFromParent();
        }
        keptStageSelectLayer = StageSelectScene::create();
        stageSelectLayer = keptStageSelectLayer;
    }
    return keptStageSelectLayer;
}

std::shared_ptr<Scene> GameManager::getStageSelectScene(int theme, bool rebuild) {
    if (!stageSelectScene || rebuild) {
        // Without rebuild, a layer that is already kept goes into the new scene; with rebuild,
        // both are new.
        stageSelectScene = Scene::holding(getStageSelectLayer(rebuild));
    }
    // Building the scene also sets keptStageSelectLayer, so there is a layer to call here even
    // when the scene was made by an earlier call.
    keptStageSelectLayer->setKeysEnabled(true);
    keptStageSelectLayer->setTheme(theme);
    return stageSelectScene;
}

std::shared_ptr<Scene> GameManager::getStageScene(int stage) {
    // currentStage changes before the scene is built, so code that reads it during the building
    // finds the new number. If no scene comes back, the former number is restored: a failed
    // request for 4 while at 3 leaves 3, and the caller gets null.
    const int formerStage = std::exchange(currentStage, stage);
    auto scene = HelloWorld::scene(stage);
    if (!scene) {
        currentStage = formerStage;
    }
    return scene;
}

std::shared_ptr<AchievementManager> GameManager::getAchievementLayer() {
    return recordedOrNew(achievementLayer);
}

std::shared_ptr<ShopLayer> GameManager::getShopLayer() {
    return recordedOrNew(shopLayer);
}

std::shared_ptr<PauseLayer> GameManager::getPauseLayer() {
    return recordedOrNew(pauseLayer);
}

std::shared_ptr<GameOverLayer> GameManager::getGameOverLayer() {
    return recordedOrNew(gameOverLayer);
}

} // namespace quorvane
