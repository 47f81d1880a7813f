#pragma once

#include "core/Prelude.h"

#include <algorithm>

namespace quorvane {

constexpr Rect RectOffset(const Rect& rect, float dx, float dy) {
    return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

constexpr Rect RectInset(const Rect& rect, float dx, float dy) {
    return {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

/// The width or height is zero where the rectangles only touch, and negative where they do not meet.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

/// The node's scaled size about its position, whatever its anchor and rotation.
inline Rect centredBox(const Node& node) {
    const float width = node.size().width * node.scaleX();
    const float height = node.size().height * node.scaleY();
    return {node.position().x - width / 2, node.position().y - height / 2, width, height};
}

/// Things further apart in height than this never touch, however tall their pictures.
inline bool isAboutLevel(const Node& a, const Node& b) {
    constexpr float reach = 50; // points
    return std::abs(a.position().y - b.position().y) <= reach;
}

} // namespace quorvane
