// The lists' buttons take their own touches, so nothing here is connected.

#include "core/GameManager.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr float dragPoints = 10;
constexpr float pressedScale = 1.2f;
constexpr float startDelaySeconds = 0.1f;

} // namespace

void ThemeSelectScene::TouchState::removeHighlight() const {
    if (highlight) {
        highlight->removeFromParent();
    }
}

// Starts a fresh state but carries the highlight over, so that one left from an earlier touch can
// still be removed. While touches are not allowed, the old state stays as it was.
bool ThemeSelectScene::onTouchBegan(const Touch& touch) {
    if (touchAllowed) {
        touchState = {.began = true,
                      .start = touch.location,
                      .last = touch.location,
                      .moved = false,
                      .highlight = touchState.highlight};
    }
    return touchAllowed;
}

void ThemeSelectScene::onTouchMoved(const Touch& touch) {
    if (!touchAllowed) {
        return;
    }
    // The last position moves only when the limit is passed, so slow drags add up. From x 100, a
    // move to 106 is ignored, but a further one to 111 counts, being 11 points away. Vertical
    // movement is not measured.
    if (std::abs(touch.location.x - touchState.last.x) > dragPoints) {
        touchState.last = touch.location;
        touchState.moved = true;
        // A drag cancels the selection, so lifting the finger afterwards selects nothing. A theme
        // of -1 means none.
        if (touchState.selectedTheme >= 0) {
            touchState.removeHighlight();
            touchState.selectedTheme = -1;
        }
    }
    ++touchState.moves;
}

void ThemeSelectScene::onTouchEnded(const Touch& /*touch*/) {
    if (!touchAllowed || !touchState.began) {
        return;
    }
    ++touchState.moves;
    touchState.removeHighlight();
    logInfo("refreshed");
    // Developer mode lets a locked theme sound like an open one.
    if (touchState.selectedTheme >= 0 && (touchState.selectedTheme <= lastOpenTheme || game().developerMode)) {
        game().playSelectSound();
    }
}

void StageSelectScene::TouchesBegan(const std::vector<Touch>& touches) {
    if (!touchAllowed || touches.empty()) {
        return;
    }
    const Vec2 point = touches.front().location;
    // The touch count survives only if a button is hit. The loop returns at the first hit, and a
    // miss falls through to the reset below it.
    touchState = {.began = true, .start = point, .last = point, .touches = touchState.touches};
    for (Node* button : stageButtons) {
        if (button->boundingBox().contains(point)) {
            button->setScale(pressedScale);
            touchState.pressedStage = button->tag();
            return;
        }
    }
    touchState.touches = 0;
}

void StageSelectScene::TouchesEnded(const std::vector<Touch>& /*touches*/) {
    if (!touchAllowed || !touchState.began) {
        return;
    }
    ++touchState.touches;
    // Every button goes back to normal size, so there is no need to know which one was enlarged.
    for (Node* button : stageButtons) {
        button->setScale(1);
    }
}

// The callback takes no arguments, so the target waits in members. A second call before the delay
// ends replaces it.
void StageSelectScene::scheduleGoStage(int theme, int stage) {
    scheduledTheme = theme;
    scheduledStage = stage;
    scheduleOnce<&StageSelectScene::goStageBySchedule>(startDelaySeconds);
}

void StageSelectScene::goStageBySchedule() {
    goStage(scheduledTheme, scheduledStage);
}

} // namespace quorvane
