#pragma once

#include "world/TileInfo.h"

namespace quorvane {

/// A cell of the "Unit" layer, with the points that things are placed by. All of them are whole numbers.
struct MarkerCell {
    TileCoord coord;
    Rect rect;

    Vec2 topLeft() const { return {rect.x, rect.top()}; }
    Vec2 middle() const { return topLeft() + Vec2{std::floor(rect.width / 2), -std::floor(rect.height / 2)}; }
    Vec2 bottomMiddle() const { return {middle().x, rect.y}; }
    /// Where small things hang: a point up and to the right of an ordinary cell's middle.
    Vec2 hook() const { return topLeft() + Vec2{9, -7}; }
};

} // namespace quorvane
