/*
 * Tracks a single finger from touch to lift: claimTouch takes it, and followTouch selects or
 * unselects as it moves in and out, then activates if it ends inside.
 */
#include "engine/widgets/Button.h"

namespace engine {

std::shared_ptr<Button> Button::create(std::string_view file, Handler handler) {
    auto button = std::make_shared<Button>();
    button->setPictures(file);
    button->setHandler(std::move(handler));
    return button;
}

bool Button::claimTouch(const Touch& touch) {
    if (!isEnabled() || !containsScreenPoint(touch.location)) {
        return false;
    }
    // A second finger is claimed too but changes nothing, since finger_ keeps the first.
    if (!finger_) {
        finger_ = touch.id;
        select();
    }
    return true;
}

void Button::followTouch(TouchPhase phase, const Touch& touch) {
    if (finger_ != touch.id) {
        return;
    }
    const bool inside = isVisible() && containsScreenPoint(touch.location);
    if (phase == TouchPhase::Moved) {
        inside ? select() : unselect();
        return;
    }
    // The button is released before activate runs, so the handler meets it at rest.
    finger_.reset();
    unselect();
    if (phase == TouchPhase::Ended && inside) {
        activate();
    }
}

} // namespace engine
