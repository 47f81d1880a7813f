/*
 * Starts the game, pauses and resumes it with the app, and takes down its singletons at the end.
 * quorvane_app_init hands a GameApp to the runtime, whose onLaunch then sets the screen size,
 * assets, build settings and callbacks before the first scene is pushed.
 */
#include "core/GameApp.h"

#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/TimeManager.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/text/Fonts.h"
#include "platform/Platform.h"
#include "shop/Products.h"

namespace quorvane {
namespace {

constexpr Size referenceSize{960, 640};
constexpr float frameSeconds = 1.0f / 60;

/// The smallest area of the screen's shape that holds the reference size.
Size designSizeFor(Size screen) {
    // A screen taller in shape than 960 by 640 keeps the width and gains height, so 1024 by 768
    // gives 960 by 720. A wider one keeps the height, so 1920 by 1080 gives about 1138 by 640.
    if (screen.height / screen.width > referenceSize.height / referenceSize.width) {
        return {referenceSize.width, screen.height * referenceSize.width / screen.width};
    }
    return {screen.width * referenceSize.height / screen.height, referenceSize.height};
}

void loadSharedAssets() {
    // The folders come first because the sheets are then named without a path.
    for (const char* folder : {"res", "fonts", "sounds"}) {
        assets().addSearchPath(folder);
    }
    for (const char* sheet : {"vantle.plist", "QuorvaneSecond.plist", "mountainBackground.plist",
                              "cityBackground.plist", "bridgeBackground.plist"}) {
        assets().loadSheet(sheet);
    }
    assets().loadAnimations("animations.plist");
    runtime().fonts().setFallback(font::cjk);
}

void writeBuildSettings(GameManager& manager) {
    manager.marketId = MarketId::GooglePlayFree;
    manager.maxFlag = 5;
    manager.themeCount = 7;
    manager.developerMode = false;
}

} // namespace

GameApp::~GameApp() {
    // The handler calls game(), so it is cleared before the manager goes.
    setVideoWatchedHandler(nullptr);
    GameManager::m_mySingleton.reset();
    LanguageManager::m_mySingleton.reset();
    TimeManager::m_mySingleton.reset();
}

bool GameApp::onLaunch() {
    platform().ads.init();
    logInfo("here I go");
    GameManager& manager = game();
    runtime().setDesignSize(designSizeFor(runtime().screenSize()));
    loadSharedAssets();
    writeBuildSettings(manager);
    setVideoWatchedHandler([] { game().onVideoDone(); });
    platform().purchases.setFulfilment(grantPurchase);
    TimeManager::getInstance().getHttpTime();
    // A seed from the settings makes the random numbers repeatable; without one, the device time
    // varies them.
    seedRandom(platform().settings.seed.value_or(platform().activity.deviceTime()));
    runtime().setFrameInterval(frameSeconds);
    logInfo("ready to run");

    const auto logoScene = Scene::holding(GameLevel::create());
    logInfo("ran");
    manager.getTitleScene();
    logInfo("title made");
    scenes().push(logoScene);
    return true;
}

void GameApp::onEnterBackground() {
    runtime().setLoopRunning(false);
    // The loop stops in any case, but effects as well as music are paused only when music is on.
    // onEnterForeground tests the same setting.
    if (game().getMusicOn()) {
        audio().pauseMusic();
        audio().pauseEffects();
    }
}

void GameApp::onEnterForeground() {
    runtime().setLoopRunning(true);
    if (game().getMusicOn()) {
        audio().resumeMusic();
        audio().resumeEffects();
    }
}

SurfaceFormat GameApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

} // namespace quorvane

void quorvane_app_init() {
    engine::logDebug("main: app init");
    engine::runtime().setApplication(std::make_unique<quorvane::GameApp>());
}
