/*
 * Turns touches on a sprite into game key presses and swaps its picture to match. A touch enters
 * through press, which either steers the direction pad or sends the button's own key down; later
 * moves matter only to the pad. Lifting, cancelling and enableButton all end in release, which
 * lets go of the keys and restores the normal picture.
 */
#include "ui/dormant/AwesomeButton.h"

#include "core/GameManager.h"
#include "ui/widgets/QuorvaneButton.h"

namespace quorvane {
namespace {

constexpr int listenerPriority = 30;
constexpr float reach = 1.3f;

} // namespace

AwesomeButton::AwesomeButton(FramePtr normal, ControlButton type)
    : Sprite(normal), buttonType(type), normalPicture(std::move(normal)) {
    addListener();
}

// For the direction pad, which shows one picture for each side. `pressedPicture` stays unset here,
// so other button types need the form below.
std::shared_ptr<AwesomeButton> AwesomeButton::buttonWithTexture(FramePtr normal, FramePtr leftPressed,
                                                                FramePtr rightPressed, ControlButton type) {
    auto button = std::make_shared<AwesomeButton>(std::move(normal), type);
    button->leftPressedPicture = std::move(leftPressed);
    button->rightPressedPicture = std::move(rightPressed);
    return button;
}

std::shared_ptr<AwesomeButton> AwesomeButton::buttonWithTexture(FramePtr normal, FramePtr pressed, ControlButton type) {
    auto button = std::make_shared<AwesomeButton>(std::move(normal), type);
    button->pressedPicture = std::move(pressed);
    return button;
}

void AwesomeButton::addListener() {
    const auto moved = [this](const Touch& touch) {
        if (enabled && buttonType == ControlButton::DirectionPad) {
            steer(touch.location, position().y - size().height / 2, size().height);
        }
    };
    // Serves both the ended and the cancelled touch, so a cancelled one does not leave a key held.
    const auto lifted = [this](const Touch&) {
        if (enabled) {
            release();
        }
    };
    listener = listenToTouches(*this, {.priority = listenerPriority,
                                       .began = [this](const Touch& touch) { return press(touch); },
                                       .moved = moved,
                                       .ended = lifted,
                                       .cancelled = lifted});
}

void AwesomeButton::enableButton(bool on) {
    // Has to happen here: once `enabled` is false, lifting the finger no longer releases anything.
    release();
    enabled = on;
}

Rect AwesomeButton::rect() const {
    return reachOf(size());
}

bool AwesomeButton::containsTouchLocation(const Touch& touch) const {
    // The area from reachOf is centred on zero, so the finger is measured from the picture's
    // centre.
    return rect().contains(fromScreen(touch.location) - size().centre());
}

bool AwesomeButton::press(const Touch& touch) {
    if (!enabled || !containsTouchLocation(touch)) {
        return false;
    }
    if (buttonType == ControlButton::DirectionPad) {
        // The first touch passes the whole window height, so only its x is tested against the
        // picture. In the extra reach at the sides the touch is taken but sets no direction until
        // it moves onto the pad.
        steer(touch.location, 0, windowSize().height);
    } else {
        game().buttonDown(buttonType);
        setFrame(pressedPicture);
    }
    return true;
}

void AwesomeButton::steer(Vec2 finger, float bottom, float height) {
    if (!Rect{position().x - size().width / 2, bottom, size().width, height}.contains(finger)) {
        return;
    }
    const bool left = finger.x <= position().x;
    // The old direction is let go before the new one is pressed, so sliding across the middle does
    // not leave both held. A finger exactly on the middle counts as left.
    releaseKeysOf(buttonType);
    game().buttonDown(left ? ControlButton::Left : ControlButton::Right);
    setFrame(left ? leftPressedPicture : rightPressedPicture);
}

void AwesomeButton::release() {
    releaseKeysOf(buttonType);
    setFrame(normalPicture);
}

// A picture of 100 by 60 gives an area of 130 by 78 that starts at (-65, -39).
Rect reachOf(Size picture) {
    const Size area{picture.width * reach, picture.height * reach};
    return {-area.width / 2, -area.height / 2, area.width, area.height};
}

} // namespace quorvane
