#include "core/Angles.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int turnPerFrame = 2; // degrees

int turnTowardTarget(const Droppable& shot) {
    const Vec2 away = shot.position() - shot.target->position();
    const double bearing = std::atan2(double{away.y}, double{away.x}) * 180 / roughPi + 180;
    const auto difference = static_cast<float>(bearing - shot.heading);
    const bool counterClockwise = difference > 0 ? difference <= 180 : difference < -180;
    return counterClockwise ? turnPerFrame : -turnPerFrame;
}

void steer(Droppable& shot) {
    shot.heading += turnTowardTarget(shot);
    shot.setRotation(static_cast<float>(-shot.heading));
    if (shot.heading < 0) {
        shot.heading += 360;
    } else if (shot.heading > 360) {
        shot.heading -= 360;
    }
    // Keeps the picture upright while it flies to the left.
    shot.setFlippedY(shot.heading > 90 && shot.heading < 270);
}

} // namespace

void HelloWorld::chasingMissileUpdate(float dt) {
    // By index: the shot behind one that is removed waits a frame, as in gravityUpdateForOthers.
    for (std::size_t i = 0; i < homingShots.size(); ++i) {
        Droppable& shot = homingShots[i];
        if (shot.type == EntityType::Projectile && shot.target) {
            steer(shot);
        }
        shot.updatePositionForOthers(dt, {});
        if (checkForAndResolveCollisionsForMissile(shot)) {
            for (Droppable& chaser : homingShots) {
                if (chaser.target == &shot) {
                    chaser.target = nullptr;
                }
            }
        }
    }
}

} // namespace quorvane
