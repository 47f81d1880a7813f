/*
 * Translates between map points and tile cells and reads what a cell holds. readTileTypes fills
 * tileTypes from the map's tile properties; tileAt combines that table with a layer's gid and the
 * cell's rectangle, and both lookups by point go through it. Points count upwards from the bottom
 * while rows count downwards from the top, so the conversions flip the height. Until readTileTypes
 * has run, tiles come back with type None.
 */
#include "world/HelloWorld.h"

#include <algorithm>

namespace quorvane {
namespace {

using Offsets = std::array<TileCoord, 8>;

// Both in the order of Neighbour. Rows count downwards.
constexpr Offsets whileFalling{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
// Only the last four entries differ from whileFalling: the corners swap so that the upper ones
// come last.
constexpr Offsets whileRising{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr std::array<std::pair<std::string_view, TileType>, 4> typeNames{{
    {"Block", TileType::Block},
    {"OneWay", TileType::OneWay},
    {"Water", TileType::Water},
    {"WaterSurface", TileType::WaterSurface},
}};

/// The division is a float's, as every map point is; only the rounding down is done wider.
int cellIndex(float points, int cellSize) {
    constexpr double beyondAnyMap = 1e9; // Keeps an endless fall within an int.
    const double cells = points / static_cast<float>(cellSize);
    // Rounding down, not towards zero, puts a point just left of the map in column -1, which
    // tileAt rejects.
    return static_cast<int>(std::clamp(std::floor(cells), -beyondAnyMap, beyondAnyMap));
}

} // namespace

void HelloWorld::readTileTypes() {
    for (const auto& [gid, properties] : tileMap->tileProperties()) {
        const auto property = properties.find("Type");
        for (const auto& [name, type] : typeNames) {
            // A tile with no Type or an unknown one gets no entry, and tileAt reads that as None.
            if (property != properties.end() && property->second == name) {
                tileTypes[gid] = type;
            }
        }
    }
}

Size HelloWorld::mapSize() const {
    const MapGrid& grid = tileMap->grid();
    return {static_cast<float>(grid.columns) * static_cast<float>(grid.tileWidth),
            static_cast<float>(grid.rows) * static_cast<float>(grid.tileHeight)};
}

TileCoord HelloWorld::tileCoordForPosition(Vec2 point) const {
    const MapGrid& grid = tileMap->grid();
    // On a map 320 points high with 16-point cells, y = 300 gives 20 / 16 = 1.25, so row 1, which
    // covers 288 to 304. A point on the edge at 288 belongs to row 2 below.
    return {cellIndex(point.x, grid.tileWidth), cellIndex(mapSize().height - point.y, grid.tileHeight)};
}

Rect HelloWorld::tileRectFromTileCoords(TileCoord cell) const {
    const auto width = static_cast<float>(tileMap->grid().tileWidth);
    const auto height = static_cast<float>(tileMap->grid().tileHeight);
    return {static_cast<float>(cell.x) * width, mapSize().height - static_cast<float>(cell.y + 1) * height, width,
            height};
}

TileInfo HelloWorld::tileAt(TileCoord cell, const TileLayer& layer) const {
    const MapGrid& grid = tileMap->grid();
    // Checked first, so that the layer is not asked for a cell outside the grid.
    if (cell.x < 0 || cell.y < 0 || cell.x >= grid.columns || cell.y >= grid.rows) {
        return TileInfo::create();
    }
    TileInfo tile{tileRectFromTileCoords(cell), cell.x, cell.y, layer.gidAt(cell.x, cell.y)};
    if (tile.gid != 0) {
        const auto known = tileTypes.find(tile.gid);
        tile.type = known == tileTypes.end() ? TileType::None : known->second;
    }
    return tile;
}

Neighbours HelloWorld::getSurroundingTilesAtPosition(Vec2 point, const TileLayer& layer,
                                                     const Droppable& entity) const {
    const TileCoord centre = tileCoordForPosition(point);
    // A vertical speed of zero counts as falling.
    const Offsets& offsets = entity.velocity.y > 0 ? whileRising : whileFalling;
    Neighbours tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = tileAt({centre.x + offsets[i].x, centre.y + offsets[i].y}, layer);
    }
    return tiles;
}

std::optional<TileInfo> HelloWorld::getTileAtPosition(Vec2 point, const TileLayer& layer) const {
    const TileInfo tile = tileAt(tileCoordForPosition(point), layer);
    return tile.gid != 0 ? std::optional(tile) : std::nullopt;
}

} // namespace quorvane
