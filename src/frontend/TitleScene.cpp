/*
 * Builds the main menu and keeps its animals moving. The constructor fills the screen from back to
 * front, then makes the title known to the game object, starts listening for taps and greets the
 * player last, over a finished screen. A tap in the middle band and the invisible button over the
 * prompt both end in goToStages. Repeating schedules drive the blinking prompt, the hopping rabbit
 * and the roaming wolf, each working on node pointers that must be set before its schedule starts.
 */
#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "core/TimeManager.h"
#include "engine/services/Store.h"
#include "engine/widgets/Layout.h"
#include "platform/Platform.h"
#include "shop/GoldGemFlag.h"
#include "ui/PopupStack.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr int startListenerPriority = 110;
constexpr float blinkSeconds = 0.3f;
constexpr Color promptColor{185, 213, 47};

/// Of the window's height.
constexpr float groundShare = 213.0f / 640;
constexpr float animalScale = 4;
constexpr float hopPauseSeconds = 1.5f;
constexpr float hopPoints = 80;
constexpr float rabbitTurnMarginPoints = 50;
constexpr float wolfPointsPerSecond = 100;

// Returns either a drawn label or a localized picture. Callers hold it as a plain Node, so placing
// and blinking work the same for both.
std::shared_ptr<Node> makeStartPrompt(MarketId market) {
    const auto inWords = [](const char* words) {
        return StrokeLabel::create(words, 40, 4, promptColor, black, font::pixel);
    };
    switch (market) {
    case MarketId::MacAppStore: return inWords("CLICK HERE OR PRESS ENTER");
    case MarketId::AndroidTv:
    case MarketId::Daduzi: return inWords("CLICK HERE TO PLAY");
    default: return Sprite::fromFile(localizedPicture("touchHere.png"));
    }
}

float randomX(Size window) {
    return static_cast<float>(randomBelow(static_cast<int>(window.width)));
}

} // namespace

TitleScene::TitleScene() {
    connectGamesService();
    setKeysEnabled(true);
    setTouchEnabled(true);
    store().setBool(saved::convertedToUserDefault, true);
    store().setBool(saved::filtered, true);

    addScenery();
    addStartPrompt();
    addButtons();
    addBalanceBar();
    addLayout();

    game().titleLayer = this;
    addListener();
    platform().purchases.init();
    game().setPage(PAGE_TITLE);
    greetPlayer();
}

std::shared_ptr<TitleScene> TitleScene::create() {
    return std::make_shared<TitleScene>();
}

std::shared_ptr<Scene> TitleScene::scene() {
    return Scene::holding(create());
}

void TitleScene::connectGamesService() {
    // The paid Google Play market goes without the games service: it is neither started nor
    // listened to there.
    if (game().marketId != MarketId::GooglePlayPaid) {
        GamesService& games = platform().games;
        games.init();
        games.signIn();
        games.setListener(this);
    }
}

void TitleScene::addScenery() {
    background = addChild(makeBackground(koreanOrEnglish("mainBackgroundKr.png", "mainBackgroundEn.png"), 0));
    rabbit = addAnimal("pervertRabbitJump.png", winSize.width / 3 - 80);
    wolf = addAnimal("wolf1.png", randomX(winSize));
    wolf->run(repeatForever(animate("wolf")));
    // Called directly for the first walk. After that it schedules itself, because each walk takes
    // a different time.
    wolfSchedule();
    schedule<&TitleScene::chickSchedule>(hopPauseSeconds);
}

Sprite* TitleScene::addAnimal(std::string_view frame, float x) {
    Sprite* animal = addChild(Sprite::fromFrame(frame));
    // Anchored at the middle of the bottom edge, so scaling grows the animal upwards from its
    // position and not down into the ground.
    animal->setAnchor({0.5f, 0});
    animal->setPosition({x, winSize.height * groundShare + animal->size().height / 2});
    animal->setScale(animalScale);
    return animal;
}

void TitleScene::addStartPrompt() {
    startPrompt = addChildAt(makeStartPrompt(game().marketId), winSize.centre() + Vec2{0, -20});
    // The button takes its place from the prompt, so the prompt must be added first. Zero opacity
    // hides its picture, and the stretch widens the area that can be pressed.
    startButton = addChildAt(Button::create("12se.png", [this](Node&) { goToStages(); }), startPrompt->position());
    startButton->setScale(4, 2);
    startButton->setOpacity(0);
    startBlinking();
}

void TitleScene::addBalanceBar() {
    balanceBar = addChild(GoldGemFlag::create());
    balanceBar->keepClearOfCroppedEdge();
    game().goldGemFlag = balanceBar;
}

void TitleScene::addLayout() {
    // A layout that fails to load is skipped, and the title works without it. The size is set
    // first because layOut arranges the contents within it.
    if (auto layout = Layout::load("Title.csb")) {
        layout->setSize(winSize);
        layout->layOut();
        addChild(std::move(layout));
    }
}

/// The very first run is left in peace.
void TitleScene::greetPlayer() {
    // A missing key counts as a first run. The flag is flushed at once, so the next start goes on
    // to the banner and the offer.
    if (store().getBool(saved::isFirstPlaying, true)) {
        store().setBool(saved::isFirstPlaying, false);
        store().flush();
        return;
    }
    game().showBanner();
    offerStarterPackEveryOtherTime();
}

void TitleScene::checkAttendance() {
    static_cast<void>(TimeManager::getInstance().getCurrentTime());
}

void TitleScene::addListener() {
    // Refuses a touch that begins while a popup is open. The subscription is kept in a member so
    // that removeListener can end it.
    touchListener = listenToTouches(*this, {.priority = startListenerPriority,
                                            .swallows = true,
                                            .began = [this](const Touch&) { return !hasPopup(*this); },
                                            .ended = [this](const Touch& touch) { onStartTap(touch); }});
}

void TitleScene::removeListener() {
    touchListener.reset();
}

void TitleScene::onStartTap(const Touch& touch) {
    // A popup may have opened while the finger was down.
    if (hasPopup(*this)) {
        return;
    }
    // Only the middle third of the height starts the game: in a window 640 high, y between about
    // 213 and 427. A tap elsewhere still uses up the listener, but one that ends under a popup
    // returned earlier and leaves it in place.
    if (touch.location.y > winSize.height / 3 && touch.location.y < winSize.height * 2 / 3) {
        game().playSelectSound();
        goToStages();
    }
    removeListener();
}

void TitleScene::goToStages() {
    game().setPage(PAGE_THEMES);
    // Pushed, not replaced, so the title stays underneath on the scene stack.
    scenes().push(game().getThemeSelectScene(true));
}

void TitleScene::startBlinking() {
    schedule<&TitleScene::blinkLabel>(blinkSeconds);
}

void TitleScene::blinkLabel() {
    startPrompt->setVisible(!startPrompt->isVisible());
}

void TitleScene::chickSchedule(float dt) {
    const float x = rabbit->position().x;
    // In a window 960 wide, the rabbit turns left once x passes 910 and right once x is below 80.
    // In between it keeps its direction. A hop to the left from exactly 80 ends at 0, so it does
    // not leave by that side.
    if (x + rabbitTurnMarginPoints > winSize.width) {
        rabbit->setFlippedX(true);
    } else if (x < hopPoints) {
        rabbit->setFlippedX(false);
    }
    // The hop lasts a third of the interval: with dt near 1.5 it takes 0.5 seconds and the rabbit
    // rests for about one second.
    rabbit->run(jumpBy(dt / 3, {rabbit->isFlippedX() ? -hopPoints : hopPoints, 0}, winSize.height / 5, 1));
}

void TitleScene::wolfSchedule() {
    const Vec2 from = wolf->position();
    const float target = randomX(winSize);
    // Constant speed: a walk from x 100 to x 400 covers 300 points and takes 3 seconds.
    const float seconds = std::abs(target - from.x) / wolfPointsPerSecond;
    wolf->setFlippedX(from.x > target);
    // The old schedule would go on repeating with the previous walk's duration, so it is dropped
    // before the new one is set to fire as this walk ends.
    unschedule<&TitleScene::wolfSchedule>();
    schedule<&TitleScene::wolfSchedule>(seconds);
    wolf->run(moveTo(seconds, {target, from.y}));
}

} // namespace quorvane
