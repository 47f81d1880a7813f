#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <map>

namespace engine {

/// A tile's number across all tilesets; 0 is no tile.
using Gid = std::uint32_t;
using Properties = std::map<std::string, std::string, std::less<>>;

struct Tileset {
    Gid firstGid = 1;
    Gid tileCount = 0;
    int columns = 1;
    int margin = 0;
    int spacing = 0;
    Size tileSize;
    std::shared_ptr<Texture> texture;
};

struct MapGrid {
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};

/// Columns count from the left and rows from the top. Cells outside the map are empty and cannot be set.
class TileLayer : public Node {
public:
    TileLayer(const MapGrid& grid, std::vector<std::uint32_t> cells, std::vector<Tileset> tilesets);

    Gid gidAt(int column, int row) const { return holds(column, row) ? cells_[indexOf(column, row)] & gidBits : 0; }
    void setGid(int column, int row, Gid gid);
    void removeTile(int column, int row) { setGid(column, row, 0); }

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    /// The bits above say how the tile is flipped.
    static constexpr std::uint32_t gidBits = 0x0FFFFFFF;

    bool holds(int column, int row) const {
        return column >= 0 && column < grid_.columns && row >= 0 && row < grid_.rows;
    }
    std::size_t indexOf(int column, int row) const { return static_cast<std::size_t>(row) * grid_.columns + column; }
    void drawCell(DrawList& list, const Transform& toView, Color tint, int column, int row) const;

    MapGrid grid_;
    std::vector<std::uint32_t> cells_;
    std::vector<Tileset> tilesets_;
    /// How far the largest tiles reach beyond their cell, to the right and upwards.
    Size overhang_;
};

/// An orthogonal TMX map. Its tile layers are its children, at z 0 in the file's order.
class TileMap : public Node {
public:
    struct Object {
        std::string group;
        std::string name;
        Properties properties;
    };

    TileMap(const MapGrid& grid, std::map<Gid, Properties> tileProperties, std::vector<Object> objects);

    /// Logs an error with the file and the reason, and gives null, when the map cannot be used.
    static std::shared_ptr<TileMap> load(std::string_view file);

    const MapGrid& grid() const { return grid_; }
    TileLayer* layer(std::string_view name) const { return find<TileLayer>(name); }
    /// Of every tile that has any.
    const std::map<Gid, Properties>& tileProperties() const { return tileProperties_; }
    /// The custom properties of the first object of that name in the group; null when there is none.
    const Properties* object(std::string_view group, std::string_view name) const;

private:
    MapGrid grid_;
    std::map<Gid, Properties> tileProperties_;
    std::vector<Object> objects_;
};

} // namespace engine
