/*
 * Turns drags and wheel notches into movement of one content node that is at least as large as the
 * view. A drag moves the content at once and is also summed up for the frame; glide makes a speed
 * of that sum while a finger is down and spends the speed after it lifts. The wheel just adds to
 * the same speed, so both inputs pass through shift to the limits in setContentPosition.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float dragThresholdPoints = 12;
constexpr float wheelSpeedPerNotch = 900;
/// The share of its speed that a glide keeps from one frame to the next.
constexpr float glideFriction = 0.93f;
/// The weight of the latest frame in the speed of a flick.
constexpr float flickResponse = 0.4f;
constexpr float restingSpeed = 10;

} // namespace

ScrollView::ScrollView(Direction direction, Size viewSize, Size contentSize)
    : direction_(direction), content_(addChild(std::make_shared<Node>())) {
    setSize(viewSize);
    content_->setSize({std::max(contentSize.width, viewSize.width), std::max(contentSize.height, viewSize.height)});
    content_->setPosition({0, viewSize.height - content_->size().height});
    schedule<&ScrollView::glide>();
}

void ScrollView::setContentPosition(Vec2 position) {
    // Positions run from view minus content up to 0, where the bottom or left end shows. With a
    // view of 450 and content of 1606, y stays between -1156 and 0.
    const auto within = [](float value, float lowest) { return std::min(std::max(value, lowest), 0.0f); };
    content_->setPosition({within(position.x, size().width - content_->size().width),
                           within(position.y, size().height - content_->size().height)});
}

bool ScrollView::claimTouch(const Touch& touch) {
    if (!finger_) {
        finger_ = touch.id;
        lastPoint_ = fromScreen(touch.location);
        speed_ = 0;
    }
    return true;
}

void ScrollView::followTouch(TouchPhase phase, const Touch& touch) {
    if (finger_ != touch.id) {
        return;
    }
    if (phase == TouchPhase::Moved) {
        const Vec2 point = fromScreen(touch.location);
        const float distance = along(point - std::exchange(lastPoint_, point));
        draggedThisFrame_ += distance;
        shift(distance);
    } else {
        finger_.reset();
    }
}

bool ScrollView::isDrag(Vec2 from, Vec2 to) const {
    return std::abs(along(to - from)) > dragThresholdPoints;
}

void ScrollView::turnWheel(float notches) {
    speed_ += (direction_ == Direction::Horizontal ? notches : -notches) * wheelSpeedPerNotch;
}

float ScrollView::along(Vec2 vector) const {
    return direction_ == Direction::Horizontal ? vector.x : vector.y;
}

void ScrollView::shift(float distance) {
    setContentPosition(content_->position() +
                       (direction_ == Direction::Horizontal ? Vec2{distance, 0} : Vec2{0, distance}));
}

void ScrollView::glide(float dt) {
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (finger_) {
        // From rest, two frames dragged at 1000 points a second give 400 and then 640. A finger
        // that stops before it lifts lets the speed sink again, so no flick follows.
        speed_ = std::lerp(speed_, dragged / dt, flickResponse);
    } else if (std::abs(speed_) > restingSpeed) {
        const Vec2 before = content_->position();
        shift(speed_ * dt);
        speed_ = content_->position() == before ? 0 : speed_ * glideFriction;
    }
}

} // namespace engine
