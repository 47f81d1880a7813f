/*
 * Turns a TMX document into a TileMap node with a TileLayer child for each layer element. The
 * reader gathers tilesets, tile properties and objects first, then hands the properties and
 * objects to the map and a copy of the whole tileset list to each layer. So the tilesets must be
 * complete before the first layer is read. Input that cannot be used is thrown as
 * std::runtime_error from wherever it is found and ends in load, which logs it and gives null.
 */
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/map/LayerData.h"
#include "engine/map/TileMap.h"
#include "engine/services/Assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int longestSideInCells = 20000;
// Limits the product as well as the sides: 20000 by 200 cells just fits, 20000 by 201 is refused.
constexpr std::size_t mostCells = 4'000'000;
constexpr int largestTile = 4096;

// The node returned is only a handle into `document`, so the caller must keep the document alive
// for as long as it uses the node.
pugi::xml_node openXml(pugi::xml_document& document, const std::string& path, const char* rootName) {
    if (const pugi::xml_parse_result result = document.load_file(path.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    if (!document.child(rootName)) {
        throw std::runtime_error(formatText("there is no <%s>", rootName));
    }
    return document.child(rootName);
}

// A missing attribute reads as 0. That fails where the lowest value is 1, as for sizes, and passes
// where it is 0, as for margin and spacing.
int attributeWithin(pugi::xml_node node, const char* name, int lowest, int highest) {
    const int value = node.attribute(name).as_int();
    if (value < lowest || value > highest) {
        throw std::runtime_error(formatText("the %s of <%s> is %d", name, node.name(), value));
    }
    return value;
}

Properties propertiesOf(pugi::xml_node owner) {
    Properties properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // Without a value attribute the element's own text is taken. Of two properties with the
        // same name the later one wins.
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.child_value());
    }
    return properties;
}

MapGrid gridOf(pugi::xml_node map) {
    if (std::string_view(map.attribute("orientation").as_string("orthogonal")) != "orthogonal" ||
        map.attribute("infinite").as_bool()) {
        throw std::runtime_error("the map is not orthogonal and of a fixed size");
    }
    const MapGrid grid{
        attributeWithin(map, "width", 1, longestSideInCells), attributeWithin(map, "height", 1, longestSideInCells),
        attributeWithin(map, "tilewidth", 1, largestTile), attributeWithin(map, "tileheight", 1, largestTile)};
    // One factor is widened first, so that the product is not computed as an int.
    if (static_cast<std::size_t>(grid.columns) * grid.rows > mostCells) {
        throw std::runtime_error("the map is too large");
    }
    return grid;
}

// Serves a single read(), which moves the collected properties and objects out into the map.
class TmxReader {
public:
    explicit TmxReader(std::string path) : path_(std::move(path)) {}

    std::shared_ptr<TileMap> read() {
        pugi::xml_document document;
        const pugi::xml_node root = openXml(document, path_, "map");
        grid_ = gridOf(root);
        for (const pugi::xml_node tileset : root.children("tileset")) {
            readTilesetEntry(tileset);
        }
        // Matches object groups directly in the map or in layer groups at any depth, but not the
        // object groups that tiles carry inside a tileset.
        for (const pugi::xpath_node& found : root.select_nodes("(.|.//group)/objectgroup/object")) {
            const pugi::xml_node object = found.node();
            objects_.push_back(
                {object.parent().attribute("name").value(), object.attribute("name").value(), propertiesOf(object)});
        }
        auto map = std::make_shared<TileMap>(grid_, std::move(tileProperties_), std::move(objects_));
        pugi::xpath_node_set layers = root.select_nodes(".//layer");
        // An XPath result has no promised order. Sorting gives document order, in which the layers
        // are then added as children.
        layers.sort();
        for (const pugi::xpath_node& layer : layers) {
            map->addChild(readLayer(layer.node()));
        }
        return map;
    }

private:
    // Only the map's entry knows the first gid, so it is passed on even when the tileset itself is
    // in another file. That file's path goes along too, since its picture is looked up beside it
    // and not beside the map.
    void readTilesetEntry(pugi::xml_node entry) {
        const Gid firstGid = entry.attribute("firstgid").as_uint(1);
        if (const pugi::xml_attribute source = entry.attribute("source")) {
            const auto path = assets().locateBeside(path_, source.value());
            if (!path) {
                throw std::runtime_error(formatText("its tileset %s is missing", source.value()));
            }
            pugi::xml_document document;
            readTileset(openXml(document, *path, "tileset"), firstGid, *path);
        } else {
            readTileset(entry, firstGid, path_);
        }
    }

    void readTileset(pugi::xml_node node, Gid firstGid, const std::string& path) {
        for (const pugi::xml_node tile : node.children("tile")) {
            if (tile.child("properties")) {
                // Tile ids count from 0 within their tileset: id 5 in a tileset with first gid 101
                // is stored under 106.
                tileProperties_[firstGid + tile.attribute("id").as_uint()] = propertiesOf(tile);
            }
        }
        const pugi::xml_attribute source = node.child("image").attribute("source");
        // Without a picture no tileset is added and nothing is thrown; the tile properties read
        // above are kept.
        if (const FramePtr picture = source ? assets().pictureBeside(path, source.value()) : nullptr) {
            picture->texture->setFilter(Filter::Nearest);
            tilesets_.push_back(cutIntoTiles(picture->texture, node, firstGid));
        }
    }

    static Tileset cutIntoTiles(const std::shared_ptr<Texture>& texture, pugi::xml_node node, Gid firstGid) {
        const int width = attributeWithin(node, "tilewidth", 1, largestTile);
        const int height = attributeWithin(node, "tileheight", 1, largestTile);
        const int margin = attributeWithin(node, "margin", 0, largestTile);
        const int spacing = attributeWithin(node, "spacing", 0, largestTile);
        const auto tilesIn = [&](float pixels, int side) {
            // The last tile has no spacing after it, so one spacing is added before dividing. With
            // margin 1, spacing 2 and tiles of 16, a width of 73 gives (73 - 1 + 2) / 18 = 4
            // tiles. A picture too small for one tile still counts as one.
            return std::max((static_cast<int>(pixels) - margin + spacing) / (side + spacing), 1);
        };
        const int columns = tilesIn(texture->size().width, width);
        const auto count = static_cast<Gid>(columns * tilesIn(texture->size().height, height));
        return {firstGid, count, columns, margin, spacing, {static_cast<float>(width), static_cast<float>(height)},
                texture};
    }

    std::shared_ptr<TileLayer> readLayer(pugi::xml_node node) const {
        const pugi::xml_node data = node.child("data");
        auto cells =
            decodeCells(data.child_value(), data.attribute("encoding").value(), data.attribute("compression").value(),
                        static_cast<std::size_t>(grid_.columns) * grid_.rows);
        auto layer = std::make_shared<TileLayer>(grid_, std::move(cells), tilesets_);
        layer->setName(node.attribute("name").value());
        // Groups do not become nodes, so a layer inside a hidden group has to be hidden itself.
        layer->setVisible(!node.select_node("ancestor-or-self::*[@visible='0']"));
        const float opacity = node.attribute("opacity").as_float(1);
        // Fractions are cut off, so 0.5 becomes 127. Anything outside 0 to 1 counts as opaque.
        layer->setOpacity(opacity >= 0 && opacity < 1 ? static_cast<int>(opacity * 255) : 255);
        return layer;
    }

    std::string path_;
    MapGrid grid_;
    std::vector<Tileset> tilesets_;
    std::map<Gid, Properties> tileProperties_;
    std::vector<TileMap::Object> objects_;
};

} // namespace

std::shared_ptr<TileMap> TileMap::load(std::string_view file) {
    const auto path = assets().locate(file);
    try {
        return path ? TmxReader(*path).read() : nullptr;
    } catch (const std::runtime_error& error) {
        // The path can be dereferenced here, since the reader runs only when there is one.
        logError("cannot read the map %s: %s", path->c_str(), error.what());
        return nullptr;
    }
}

} // namespace engine
