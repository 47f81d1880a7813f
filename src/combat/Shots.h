#pragma once

#include "world/Droppable.h"

namespace quorvane {

// Headings, in degrees
inline constexpr int headingRight = 0;
inline constexpr int headingUp = 90;
inline constexpr int headingLeft = 180;

inline int headingOf(const Droppable& shooter) {
    return shooter.facingLeft ? headingLeft : headingRight;
}

/// `offset` is given for a shooter who faces right, and is mirrored for one who faces left.
inline Vec2 ahead(const Droppable& shooter, Vec2 offset) {
    return {shooter.facingLeft ? -offset.x : offset.x, offset.y};
}

/// Whatever an enemy or a boss fires costs one heart.
inline std::shared_ptr<Droppable> createEnemyShot(std::string_view picture, int heading, float speed) {
    return Droppable::createMisslie(picture, EntityKind::Projectile, 1, heading, speed);
}

} // namespace quorvane
