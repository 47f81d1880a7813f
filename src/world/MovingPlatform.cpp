/*
 * Moves a platform to and fro between the ends of its rail, in two halves. updatePosition works
 * out the next area and takes the rider along, and moveToArea, called from the hero's collisions,
 * brings the node itself there.
 */
#include "world/MovingPlatform.h"

#include "world/Droppable.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

constexpr float axisSpeed = 50; // points a second, on each axis separately

// Stops at the goal: from 10 toward 12 by 5 gives 12.
float approach(float from, float goal, float step) {
    return from < goal ? std::min(from + step, goal) : std::max(from - step, goal);
}

} // namespace

std::shared_ptr<MovingPlatform> MovingPlatform::create(std::string_view frameName, Vec2 start, Vec2 end) {
    auto platform = std::make_shared<MovingPlatform>();
    platform->showFrame(frameName);
    platform->setFilter(Filter::Nearest);
    platform->railStart = start;
    platform->railEnd = end;
    return platform;
}

void MovingPlatform::updatePosition(float dt) {
    // A trigger platform waits to be set off, and once at the far end it stays there until
    // moveToStart.
    if (isTrigger && (!triggered || position() == railEnd)) {
        return;
    }
    const Vec2 goal = towardEnd ? railEnd : railStart;
    const Vec2 next{approach(position().x, goal.x, axisSpeed * dt), approach(position().y, goal.y, axisSpeed * dt)};
    if (next == goal) {
        towardEnd = !towardEnd;
        triggered = false;
    }
    const Vec2 step = next - position();
    area = RectOffset(centredBox(*this), step.x, step.y);
    if (rider) {
        carryRider(step);
    }
}

void MovingPlatform::carryRider(Vec2 step) {
    rider->desiredPosition += step;
    const Rect feet = rider->collisionBoundingBox();
    // Still the deck before the step, since only the area has moved on.
    const Rect deck = centredBox(*this);
    if (feet.x > deck.right() || deck.x > feet.right()) {
        rider->ridingPlatform = nullptr;
        rider = nullptr;
    }
}

void MovingPlatform::moveToStart() {
    setPosition(railStart);
    // Read after the move, since the box follows the position.
    area = boundingBox();
    towardEnd = true;
    triggered = false;
}

void MovingPlatform::moveToArea() {
    setPosition(position() + (area.origin() - centredBox(*this).origin()));
}

} // namespace quorvane
