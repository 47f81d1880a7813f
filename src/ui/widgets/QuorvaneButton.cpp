/*
 * Turns touches on the on-screen controls into button presses and releases in the game. The touch
 * handlers hold their events back while a stage is loading. A direction pad is never pressed as
 * itself: lean presses Left or Right for it, and releaseKeysOf lets both go. The other buttons
 * press their own type and grow while held.
 */
#include "ui/widgets/QuorvaneButton.h"

#include "core/GameManager.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int listenerPriority = 20;
constexpr float leanDegrees = 3;
constexpr float heldGrowth = 1.1f;
constexpr float padY = 80;

bool isStageLoading() {
    // Without a stage this is false, so the buttons work normally.
    const HelloWorld* stage = game().getCurrentStageLayer();
    return stage && !stage->stageLoaded;
}

} // namespace

// The base is initialised before the members, so Sprite gets its copy of the texture before the
// pointer is moved away.
QuorvaneButton::QuorvaneButton(FramePtr texture, ControlButton type)
    : Sprite(texture), buttonType(type), originalTexture(std::move(texture)) {
    logInfo("originalScale set!");
    logInfo("originalScale set complete!");
}

std::shared_ptr<QuorvaneButton> QuorvaneButton::buttonWithTexture(FramePtr texture, ControlButton type) {
    return std::make_shared<QuorvaneButton>(std::move(texture), type);
}

void QuorvaneButton::addListener() {
    const auto began = [this](const Touch& touch) {
        if (isStageLoading()) {
            // While the stage loads, a touch is claimed wherever it lands, but nothing is pressed.
            return true;
        }
        const bool inside = boundingBox().contains(touch.location);
        if (inside) {
            onTouchBegan(touch);
        }
        return inside;
    };
    const auto onceLoaded = [this](void (QuorvaneButton::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            if (!isStageLoading()) {
                (this->*handler)(touch);
            }
        };
    };
    listener = listenToTouches(*this, {.priority = listenerPriority,
                                       .began = began,
                                       .moved = onceLoaded(&QuorvaneButton::onTouchMoved),
                                       .ended = onceLoaded(&QuorvaneButton::onTouchEnded),
                                       .cancelled = onceLoaded(&QuorvaneButton::onTouchEnded)});
}

void QuorvaneButton::enableButton(bool on) {
    // Held keys are released first, because onTouchEnded does nothing once the button is disabled
    // and the key would stay down.
    releaseKeysOf(buttonType);
    setFrame(originalTexture);
    enabled = on;
}

bool QuorvaneButton::onTouchBegan(const Touch& touch) {
    if (!enabled) {
        return false;
    }
    if (buttonType == ControlButton::DirectionPad) {
        lean(touch.location.x < position().x ? ControlButton::Left : ControlButton::Right);
    } else {
        game().buttonDown(buttonType);
        setScale(originalScale * heldGrowth);
    }
    return true;
}

void QuorvaneButton::onTouchMoved(const Touch& touch) {
    const float offset = touch.location.x - position().x;
    const float halfWidth = size().width / 2;
    // Sliding across the middle swaps direction. On a pad 200 wide, offsets from -100 up to 0 lean
    // left, and 0 up to 100 lean right. Beyond that the last direction stays pressed until the
    // touch ends.
    if (enabled && buttonType == ControlButton::DirectionPad && offset >= -halfWidth && offset < halfWidth) {
        releaseKeysOf(buttonType);
        lean(offset < 0 ? ControlButton::Left : ControlButton::Right);
    }
}

void QuorvaneButton::onTouchEnded(const Touch& /*touch*/) {
    if (enabled) {
        releaseKeysOf(buttonType);
        setTilt(0);
        setScale(originalScale);
        setFrame(originalTexture);
    }
}

void QuorvaneButton::lean(ControlButton direction) {
    game().buttonDown(direction);
    setTilt(direction == ControlButton::Left ? -leanDegrees : leanDegrees);
}

void releaseKeysOf(ControlButton type) {
    if (type == ControlButton::DirectionPad) {
        game().buttonUp(ControlButton::Left);
        game().buttonUp(ControlButton::Right);
    } else {
        game().buttonUp(type);
    }
}

void layOutPad(QuorvaneButton& directionPad, QuorvaneButton& fire, QuorvaneButton& jump, float setting) {
    for (QuorvaneButton* button : {&directionPad, &fire, &jump}) {
        // A setting of 0 gives half size and 1 gives full size. originalScale is stored as well
        // because onTouchEnded returns to it.
        button->originalScale = setting / 2 + 0.5f;
        button->setScale(button->originalScale);
    }
    // A larger setting also moves the buttons inwards, to make room for their size. In a window
    // 960 wide, going from 0 to 1 moves the pad from 130 to 230, fire from 770 to 670 and jump
    // from 900 to 860.
    const float width = windowSize().width;
    directionPad.setPosition({100 * setting + 130, padY});
    fire.setPosition({width - 190 - 100 * setting, padY});
    jump.setPosition({width - 60 - 40 * setting, padY});
}

} // namespace quorvane
