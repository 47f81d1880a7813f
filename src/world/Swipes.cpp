/*
 * Turns touches into swipes: the listener stores where a touch began, and finishSwipe measures
 * from there to its end. Down stores the bottom of the hero's box in onewayCancelY, and up leaves
 * a vehicle.
 */
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int swipePriority = 30; // after the pad's buttons
constexpr int shortestSwipe = 20; // screen points, to be exceeded

} // namespace

void HelloWorld::addListener() {
    const auto startSwipe = [this](const Touch& touch) {
        touchStart = touch.location;
        return true;
    };
    touchListener = listenToTouches(
        *this, {.priority = swipePriority, .swallows = true, .began = startSwipe, .ended = [this](const Touch& touch) {
                    finishSwipe(touch.location);
                }});
}

void HelloWorld::removeListener() {
    touchListener.reset();
}

void HelloWorld::finishSwipe(Vec2 end) {
    if (stageOver || !isTicking()) {
        return;
    }
    const float down = std::trunc(touchStart.y - end.y);
    const float sideways = std::abs(std::trunc(touchStart.x - end.x));
    logInfo("oneway cancel y: %f", onewayCancelY);
    // A swipe must be steeper than 45 degrees and, in whole points, longer than 20: 21 down and 20
    // across counts, 20 down and 0 across does not.
    if (std::abs(down) <= sideways || std::abs(down) <= shortestSwipe) {
        return;
    }
    if (down > 0) {
        onewayCancelY = player->collisionBoundingBox().y;
        logInfo("oneway cancel y changed: %f, %f", onewayCancelY, player->desiredPosition.y);
    } else if (player->vehicle != VehicleType::None) {
        getOffVehicle();
    }
}

} // namespace quorvane
