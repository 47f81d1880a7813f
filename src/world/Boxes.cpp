/*
 * Works out an entity's boxes around the place it wants to reach, not the one it is at. Each box
 * is laid out at the current position and then shifted by atDesiredPosition, so a change to
 * desiredPosition shows in the very next call. The vehicle is looked at before the kind, since a
 * ridden vehicle decides the shape.
 */
#include "world/Droppable.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

// Points
constexpr Size heroSize{14, 26};
/// From the bottom-left corner of his picture.
constexpr Rect heroCore{2, 4, 12, 18};
constexpr float goliathFeetBelow = 24;
constexpr float goliathHipsBelow = 6;

} // namespace

// Rotation is left out of both boxes: a somersault or a roll must not change what an entity bumps into.

Rect Droppable::collisionBoundingBox() const {
    const Vec2 p = position();
    const auto w = static_cast<float>(collisionWidth);
    if (vehicle == VehicleType::Goliath) {
        // With a collisionWidth of 20 the box is 40 square, from 24 below the position to 16 above
        // it.
        return atDesiredPosition({p.x - w, p.y - goliathFeetBelow, 2 * w, 2 * w});
    }
    if (vehicle == VehicleType::SuperBoard) {
        return atDesiredPosition({p.x - w + 2, p.y - w + 3, 2 * (w - 2), 2 * (w - 2)});
    }
    const Rect picture = centredBox(*this);
    if (kind == EntityKind::Hero) {
        // The fixed size keeps frames of different sizes from changing how much room he takes up.
        return atDesiredPosition({picture.x + 1, picture.y, heroSize.width, heroSize.height});
    }
    // With a collisionWidth of 32, a 40 by 50 picture gives a box of 38 by 50, while one 80 wide
    // gives only its middle column, 32 wide and as high as the picture.
    if (picture.width < 2 * w && picture.height < 2 * w) {
        return atDesiredPosition(RectInset(picture, 1, 0));
    }
    const int halfColumn = collisionWidth / 2;
    return atDesiredPosition({p.x - static_cast<float>(halfColumn), p.y - size().height / 2, w, size().height});
}

Rect Droppable::demageBoundingBox() const {
    if (vehicle == VehicleType::Goliath) {
        const auto w = static_cast<float>(collisionWidth);
        return atDesiredPosition({position().x - w, position().y - goliathHipsBelow, 2 * w, w});
    }
    const Rect picture = centredBox(*this);
    return atDesiredPosition(RectInset(RectOffset(heroCore, picture.x, picture.y), 1, 0));
}

Vec2 Droppable::getGravityPosition() const {
    return vehicle == VehicleType::Goliath ? position() - Vec2{0, static_cast<float>(collisionWidth)} : position();
}

Rect Droppable::atDesiredPosition(const Rect& box) const {
    const Vec2 step = desiredPosition - position();
    return RectOffset(box, step.x, step.y);
}

} // namespace quorvane
