#pragma once

#include "core/Codes.h"
#include "core/Prelude.h"

namespace quorvane {

/// A button of the on-screen pad. It only sets the held keys, which the stage reads.
class QuorvaneButton : public Sprite {
public:
    QuorvaneButton(FramePtr texture, ControlButton type);

    /// Without `addListener` it is only a picture.
    static std::shared_ptr<QuorvaneButton> buttonWithTexture(FramePtr texture, ControlButton type);

    void setButtonType(ControlButton type) { buttonType = type; }
    void addListener();
    /// Lets go of the button's keys either way.
    void enableButton(bool on);

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    // Unused (../dormant/WidgetLeftovers.cpp)

    void removeUsedAssets();
    /// A little larger than the picture, about its anchor.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    /// What the scale returns to on release.
    float originalScale = 1;

private:
    void lean(ControlButton direction);

    ControlButton buttonType;
    bool enabled = true;
    FramePtr originalTexture;
    TouchSubscription listener;
};

/// Lets go of what a pad button of this type can hold.
void releaseKeysOf(ControlButton type);

/// Scales and places the pad for a button-size setting from 0 to 1.
void layOutPad(QuorvaneButton& directionPad, QuorvaneButton& fire, QuorvaneButton& jump, float setting);

} // namespace quorvane
