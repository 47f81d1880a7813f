#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// (x, y) is the bottom-left corner. The edges belong to the rectangle, so two that only touch intersect.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return right() >= other.x && other.right() >= x && top() >= other.y && other.top() >= y;
    }
    /// The part that lies in `other`; without width or height when there is none.
    Rect within(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Where a space's axes and origin lie in another space.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// A transform that flattens everything has no inverse; the result then holds no finite number.
    Transform inverse() const;
    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
};

} // namespace engine
