/*
 * Carries out separate HUD actions: losing a heart, flying a star to its slot, clearing talk text,
 * starting a stored invisibility, and showing the game-over layer or a question. The star's flight
 * and the filling of its slot are tied together only by shared timings. The question holds the
 * stage until its answer comes back through messageBoxClosed.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "engine/text/Label.h"
#include "frontend/StageSelectScene.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/widgets/MyMessageBox.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr float starHoverSeconds = 0.6f;
constexpr float starFlightSeconds = 0.5f;
constexpr float storedInvisibilitySeconds = 30;

} // namespace

void HudLayer::reduceLife() {
    if (!hearts.empty()) {
        hearts.back()->removeFromParent();
        hearts.pop_back();
    }
}

void HudLayer::starCollectedFancy(int count, Vec2 from) {
    const Sprite* slot = starSlot(count);
    Sprite* star = addChildAt(Sprite::fromFrame("star.png"), from, 1);
    // The steps before the last one take 0.2 + 0.1 + 0.1 + 0.2 = 0.6 seconds, the same as
    // starHoverSeconds, so the star starts to shrink just as the second sequence starts its
    // flight. Changing one side means changing the other.
    star->run(sequence(scaleTo(0.2f, 4.2f), scaleTo(0.1f, 3.8f), scaleTo(0.1f, 4), delay(0.2f),
                       scaleTo(starFlightSeconds, 2)));
    star->run(sequence(delay(starHoverSeconds), easeIn(moveTo(starFlightSeconds, slot ? slot->position() : Vec2{}), 7),
                       call(&HudLayer::spriteMoveDone)));
    // starChange takes no argument, so the count waits here until the flight ends after 0.6 + 0.5
    // = 1.1 seconds.
    pendingStar = count;
    scheduleOnce<&HudLayer::starChange>(starHoverSeconds + starFlightSeconds);
}

void HudLayer::starChange() {
    fillStarSlot(pendingStar, 1.5f);
}

void HudLayer::spriteMoveDone(Node& node) {
    node.removeFromParent();
}

void HudLayer::hideTalk() {
    if (talkText) {
        // Two separate runs play side by side, so the text rises while it fades.
        talkText->run(fadeOut(0.5f));
        talkText->run(moveBy(0.5f, {0, 40}));
    }
}

void HudLayer::invisibleTouched() {
    HelloWorld* stage = game().getCurrentStageLayer();
    if (!stage) {
        return;
    }
    const int uses = game().getIntegerForKey(saved::invisibleCount, 0);
    game().setIntegerForKey(saved::invisibleCount, saturatingDifference(uses, 1));
    game().flush();
    stage->invisibleTime = storedInvisibilitySeconds;
    stage->invisibleLeft = storedInvisibilitySeconds;
    // If invisibility is already running, only its time is set back to 30 seconds; the update is
    // already scheduled.
    if (!stage->invisibleOn) {
        stage->invisibleOn = true;
        stage->schedule<&HelloWorld::invisibleUpdate>(0.1f);
    }
}

void HudLayer::showGameOverLayer() {
    enableLayerAndMenus(false);
    addChild(game().getGameOverLayer());
}

void HudLayer::showDialog(std::string_view message, std::string_view yesText, std::string_view noText) {
    MyMessageBox::sharedMessageBox()->showDialog(
        *this, [this](Node& caller) { messageBoxClosed(caller); }, message, yesText, noText);
    // messageBoxClosed undoes these three steps in reverse order.
    enableJoystick(false);
    setTouchEnabled(false);
    holdStage();
}

void HudLayer::messageBoxClosed(Node& caller) {
    // The stage, touch and joystick come back whatever the answer was; only a confirmed one goes
    // on to the stage list.
    releaseStage();
    setTouchEnabled(true);
    enableJoystick(true);
    if (wasConfirmed(caller)) {
        scenes().replace(StageSelectScene::scene(game().currentTheme));
    }
}

} // namespace quorvane
