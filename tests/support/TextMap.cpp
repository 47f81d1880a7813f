/*
 * Turns a map of characters into the XML of a TMX file. A character's code is its tile's GID, so
 * the tileset and the layers agree without a lookup table. Each layer goes over the same rows and
 * keeps only the cells of its own sheet, and trigger doors follow as objects.
 */
#include "support/TextMap.h"

#include <algorithm>
#include <sstream>

namespace quorvane {
namespace {

enum class Sheet { Stage, Unit, Fore };

// A control code, so it cannot clash with a printable character of a map.
constexpr int closedDoorGid = 8;

/// Every other tile's GID is the code of its character.
std::map<char, TextMap::Properties> standardTiles() {
    return {
        {closedDoorGid, {{"Type", "Block"}}},
        {'#', {{"Type", "Block"}}},
        {'=', {{"Type", "OneWay"}}},
        {'~', {{"Type", "Water"}}},
        {'_', {{"Type", "WaterSurface"}}},
        {'P', {{"Hero", ""}}},
        {'D', {{"Door", ""}}},
        {'K', {{"Key", ""}}},
        {'*', {{"Star", ""}}},
        {'+', {{"Medicine", ""}}},
        {'o', {{"Coin", ""}}},
        {'O', {{"GoldCoin", ""}}},
        {'J', {{"Helper", "Spring"}}},
        {'G', {{"Helper", "Goliath"}}},
        {'B', {{"Helper", "SuperBoard"}}},
        {'1', {{"Helper", "TriggerDoor1"}}},
        {'2', {{"Helper", "TriggerDoor2"}}},
        {'3', {{"Helper", "TriggerDoor3"}}},
        {'[', {{"MovingPlatformStart", ""}}},
        {'{', {{"MovingPlatformTriggerStart", ""}}},
        {'-', {{"MovingPlatformLine", ""}}},
        {']', {{"MovingPlatformEnd", ""}}},
    };
}

Sheet sheetOf(char cell) {
    if (cell == '#' || cell == '=' || cell == ',') {
        return Sheet::Stage;
    }
    // Whatever is not listed counts as a unit, so a test's own markers need no entry here.
    return cell == '~' || cell == '_' ? Sheet::Fore : Sheet::Unit;
}

int gidAt(const std::string& row, std::size_t column, Sheet sheet) {
    // Cells past the end of a short row read as air, which is GID 0.
    const char cell = column < row.size() ? row[column] : ' ';
    if (cell == ' ') {
        return 0;
    }
    if (sheet == Sheet::Fore && sheetOf(cell) == Sheet::Unit && column > 0) {
        // A marker hides the water in its own cell, so the Fore layer borrows the tile from the
        // left, over several markers if need be: in "~PK" all three cells become 126, the code of
        // '~'. A marker in the first column has no neighbour and stays dry.
        return gidAt(row, column - 1, sheet);
    }
    return sheetOf(cell) == sheet ? cell : 0;
}

void writeProperties(std::ostream& out, const TextMap::Properties& properties) {
    out << "<properties>";
    for (const auto& [name, value] : properties) {
        // Nothing is escaped, so names and values must not contain an apostrophe, '&' or '<'.
        out << "<property name='" << name << "' value='" << value << "'/>";
    }
    out << "</properties>";
}

void writeTileset(std::ostream& out, std::map<char, TextMap::Properties> tiles) {
    // Merging keeps entries that are already there, so a map's own marker wins over the standard
    // tile of the same character.
    tiles.merge(standardTiles());
    out << "<tileset firstgid='1' tilewidth='16' tileheight='16'>\n";
    for (const auto& [gid, properties] : tiles) {
        // Tile ids count from 0 and GIDs from 1: '#' has code 35 and gets id 34. The subtraction
        // also makes the char an int, which prints as a number.
        out << "<tile id='" << gid - 1 << "'>";
        writeProperties(out, properties);
        out << "</tile>\n";
    }
    out << "</tileset>\n";
}

void writeLayer(std::ostream& out, const char* name, Sheet sheet, const TextMap& map, std::size_t width) {
    out << "<layer name='" << name << "'><data encoding='csv'>\n";
    for (const std::string& row : map.rows) {
        for (std::size_t column = 0; column < width; ++column) {
            out << gidAt(row, column, sheet) << ',';
        }
        out << '\n';
    }
    out << "</data></layer>\n";
}

void writeDoors(std::ostream& out, const std::vector<TextMap::Door>& doors) {
    out << "<objectgroup name='Object'>\n";
    for (const TextMap::Door& door : doors) {
        // The position is in cells, not in points. The object's name matches the `Helper` value of
        // the switch with the same number.
        TextMap::Properties properties{{"x", std::to_string(door.column)}, {"y", std::to_string(door.row)}};
        if (door.open) {
            properties["Open"] = "true";
        }
        out << "<object name='TriggerDoor" << door.number << "'>";
        writeProperties(out, properties);
        out << "</object>\n";
    }
    out << "</objectgroup>\n";
}

} // namespace

std::string TextMap::toTmx() const {
    std::size_t width = 0;
    bool wet = false;
    for (const std::string& row : rows) {
        // The longest row sets the width of the map, which is needed in the header before any row
        // is written.
        width = std::max(width, row.size());
        wet = wet || row.find_first_of("~_") != std::string::npos;
    }
    std::ostringstream out;
    out << "<map width='" << width << "' height='" << rows.size() << "' tilewidth='16' tileheight='16'>\n";
    writeTileset(out, markers);
    writeLayer(out, "Stage", Sheet::Stage, *this, width);
    writeLayer(out, "Unit", Sheet::Unit, *this, width);
    if (wet) {
        writeLayer(out, "Fore", Sheet::Fore, *this, width);
    }
    writeDoors(out, doors);
    out << "</map>\n";
    return out.str();
}

} // namespace quorvane
