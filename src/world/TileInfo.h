#pragma once

#include "core/Prelude.h"
#include "engine/map/TileMap.h"

#include <array>

namespace quorvane {

/// A tile's "Type" property.
enum class TileType { None, Block, OneWay, Water, WaterSurface };

/// Columns count from the left and rows from the top.
struct TileCoord {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const TileCoord&) const = default;
};

/// One cell of a tile layer. A cell outside the map is all zeros.
struct TileInfo {
    static constexpr TileInfo create() { return {}; }
    constexpr bool carriesHero() const { return type == TileType::Block || type == TileType::OneWay; }

    Rect rect;
    int x = 0;
    int y = 0;
    Gid gid = 0;
    TileType type = TileType::None;
};

/// The places of a cell's neighbours, in the order that collisions are resolved. The corners that the entity is moving
/// towards come last: the upper ones while it rises, otherwise the lower ones.
enum class Neighbour { Below, Above, Left, Right, TrailingLeft, TrailingRight, LeadingLeft, LeadingRight };

inline constexpr std::array neighbourOrder{Neighbour::Below,       Neighbour::Above,        Neighbour::Left,
                                           Neighbour::Right,       Neighbour::TrailingLeft, Neighbour::TrailingRight,
                                           Neighbour::LeadingLeft, Neighbour::LeadingRight};

using Neighbours = std::array<TileInfo, neighbourOrder.size()>;

constexpr std::size_t indexOf(Neighbour place) {
    return static_cast<std::size_t>(place);
}

} // namespace quorvane
