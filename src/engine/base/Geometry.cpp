/*
 * Does the rectangle and transform arithmetic that is too long for the header: clipping, inverting
 * and bounding.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::within(const Rect& other) const {
    const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
    return {corner.x, corner.y, std::max(std::min(right(), other.right()) - corner.x, 0.0f),
            std::max(std::min(top(), other.top()) - corner.y, 0.0f)};
}

Transform Transform::inverse() const {
    const float reciprocal = 1 / (xAxis.x * yAxis.y - yAxis.x * xAxis.y);
    Transform result{Vec2{yAxis.y, -xAxis.y} * reciprocal, Vec2{-yAxis.x, xAxis.x} * reciprocal, {}};
    // The new axes must be in place first, because they carry the old origin back.
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin());
    // A negative edge moves the corner: a quarter turn makes a 2 by 1 rectangle reach 1 to the
    // left and 2 up.
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

} // namespace engine
