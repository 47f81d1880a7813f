/*
 * Small members of three widgets: the touch area and hit test of a button, the closing of a
 * message box and the touch listener of a dialog box.
 */
#include "ui/dormant/AwesomeButton.h"
#include "ui/widgets/AwesomeDialogBox.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/QuorvaneButton.h"

namespace quorvane {
namespace {

constexpr int talkBoxListenerPriority = 30;

} // namespace

void QuorvaneButton::removeUsedAssets() {
    listener.reset();
}

// The area follows the current scale, so a resized button is hit at the size it is drawn.
Rect QuorvaneButton::rect() const {
    return reachOf({size().width * scaleX(), size().height * scaleY()});
}

// The touch goes from screen to button coordinates and is then measured from the button's middle,
// to match the area that rect gives.
bool QuorvaneButton::containsTouchLocation(const Touch& touch) const {
    return rect().contains(fromScreen(touch.location) - size().centre());
}

void MyMessageBox::close() {
    removeUsedAsset();
}

void AwesomeDialogBox::addListener() {
    // It declines every touch, so taps still arrive only through the host.
    touchListener = listenToTouches(*this, {.priority = talkBoxListenerPriority,
                                            .began = [](const Touch&) { return false; },
                                            .ended = [this](const Touch&) { showNextTalk(); }});
}

} // namespace quorvane
