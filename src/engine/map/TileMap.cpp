/*
 * Holds a map's tile layers and named objects, and draws the part of a layer that the clip lets
 * through. draw turns the clip into a range of columns and rows, and drawCell finds the tileset
 * for each filled cell and adds its picture to the list. Rows count from the top of the map while
 * y points up, so both flip between the two.
 */
#include "engine/map/TileMap.h"

#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

// A cell carries its flips in the top three bits, so they must be masked off before its number is
// compared with a tileset's.
constexpr std::uint32_t flippedAcross = 1U << 31;
constexpr std::uint32_t flippedDown = 1U << 30;
constexpr std::uint32_t flippedDiagonally = 1U << 29;

Size extentOf(const MapGrid& grid) {
    return {static_cast<float>(grid.columns * grid.tileWidth), static_cast<float>(grid.rows * grid.tileHeight)};
}

/// The cell that holds the distance, kept within the map.
int cellAt(float distance, int cellSize, int cellCount) {
    // Limited as a float, before the cast, which could overflow on far distances. With cells of
    // 16, a distance of 100 is 6.25 and gives cell 6, or 4 in a map of five.
    const float cell = distance / static_cast<float>(cellSize);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cellCount - 1))) : 0;
}

} // namespace

TileLayer::TileLayer(const MapGrid& grid, std::vector<std::uint32_t> cells, std::vector<Tileset> tilesets)
    : grid_(grid), cells_(std::move(cells)), tilesets_(std::move(tilesets)) {
    setSize(extentOf(grid));
    for (const Tileset& tileset : tilesets_) {
        // Tiles may be larger than the grid: one of 32 x 48 on cells of 16 x 16 reaches 16 over to
        // the right and 32 upwards.
        overhang_.width = std::max(overhang_.width, tileset.tileSize.width - static_cast<float>(grid.tileWidth));
        overhang_.height = std::max(overhang_.height, tileset.tileSize.height - static_cast<float>(grid.tileHeight));
    }
}

void TileLayer::setGid(int column, int row, Gid gid) {
    if (holds(column, row)) {
        cells_[indexOf(column, row)] = gid;
    }
}

void TileLayer::draw(DrawList& list, const Transform& toView, Color tint) const {
    const Rect seen = toView.inverse().bounds(list.clip());
    // Oversized tiles reach right and up from their cell, so the search starts further left here
    // and ends further down below.
    const int firstColumn = cellAt(seen.x - overhang_.width, grid_.tileWidth, grid_.columns);
    const int lastColumn = cellAt(seen.right(), grid_.tileWidth, grid_.columns);
    const int firstRow = cellAt(size().height - seen.top(), grid_.tileHeight, grid_.rows);
    const int lastRow = cellAt(size().height - seen.y + overhang_.height, grid_.tileHeight, grid_.rows);
    // From the top row down, so that tall tiles lie over the rows above them.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (cells_[indexOf(column, row)] != 0) {
                drawCell(list, toView, tint, column, row);
            }
        }
    }
}

void TileLayer::drawCell(DrawList& list, const Transform& toView, Color tint, int column, int row) const {
    const std::uint32_t cell = cells_[indexOf(column, row)];
    const Gid gid = cell & gidBits;
    const auto tileset = std::ranges::find_if(
        tilesets_, [gid](const Tileset& set) { return gid >= set.firstGid && gid - set.firstGid < set.tileCount; });
    if (tileset == tilesets_.end()) {
        return;
    }
    const auto index = static_cast<int>(gid - tileset->firstGid);
    const Size tile = tileset->tileSize;
    // With margin 1, spacing 2 and tiles of 16, place 2 starts at 1 + 2 * 18 = 37.
    const auto offset = [&](int place, float side) {
        return static_cast<float>(tileset->margin) +
               static_cast<float>(place) * (side + static_cast<float>(tileset->spacing));
    };
    const Rect area{offset(index % tileset->columns, tile.width), offset(index / tileset->columns, tile.height),
                    tile.width, tile.height};
    // The box starts at the cell's bottom left but has the tile's size. In a map of 10 rows of 16,
    // row 0 starts at y 144.
    const Rect box{static_cast<float>(column * grid_.tileWidth),
                   static_cast<float>((grid_.rows - 1 - row) * grid_.tileHeight), tile.width, tile.height};
    list.picture(*tileset->texture, area, toView, box, tint,
                 {(cell & flippedAcross) != 0, (cell & flippedDown) != 0, (cell & flippedDiagonally) != 0});
}

TileMap::TileMap(const MapGrid& grid, std::map<Gid, Properties> tileProperties, std::vector<Object> objects)
    : grid_(grid), tileProperties_(std::move(tileProperties)), objects_(std::move(objects)) {
    setSize(extentOf(grid));
}

const Properties* TileMap::object(std::string_view group, std::string_view name) const {
    // The first match wins where names repeat. The pointer leads into objects_, so it lasts no
    // longer than the map.
    const auto found = std::ranges::find_if(
        objects_, [&](const Object& object) { return object.group == group && object.name == name; });
    return found != objects_.end() ? &found->properties : nullptr;
}

} // namespace engine
