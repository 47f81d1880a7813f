#pragma once

#include "core/Codes.h"
#include "core/Prelude.h"

namespace quorvane {

/// The forerunner of QuorvaneButton: it swaps pictures while held, and does not wait for the stage to load.
class AwesomeButton : public Sprite {
public:
    AwesomeButton(FramePtr normal, ControlButton type);

    static std::shared_ptr<AwesomeButton> buttonWithTexture(FramePtr normal, FramePtr leftPressed,
                                                            FramePtr rightPressed, ControlButton type);
    static std::shared_ptr<AwesomeButton> buttonWithTexture(FramePtr normal, FramePtr pressed, ControlButton type);

    void setButtonType(ControlButton type) { buttonType = type; }
    void addListener();
    void enableButton(bool on);
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

private:
    bool press(const Touch& touch);
    void steer(Vec2 finger, float bottom, float height);
    void release();

    bool enabled = true;
    ControlButton buttonType;
    FramePtr normalPicture;
    FramePtr pressedPicture;
    FramePtr leftPressedPicture;
    FramePtr rightPressedPicture;
    TouchSubscription listener;
};

/// Where a finger counts as on a pad button of that size, about its centre.
Rect reachOf(Size picture);

} // namespace quorvane
