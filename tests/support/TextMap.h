#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorvane {

/// A small stage written as text, one character to a 16-point cell, top row first. Short rows are padded with air.
///
///     #  block      =  one-way plank    ~  water       _  water surface    ,  a "Stage" tile without a type
///     P  hero       D  exit door        K  key         *  star             +  medicine
///     o  coin       O  gold coin        J  spring      G  Goliath          B  super board
///     [  shuttle    {  one-trip rail    -  rail line   ]  rail end         1 2 3  door switches
///
/// A marker with water to its left is under water too.
struct TextMap {
    using Properties = std::map<std::string, std::string>;

    struct Door {
        int number;
        int column;
        int row;
        bool open = false;
    };

    std::vector<std::string> rows;
    /// Further markers by their character, such as `{'w', enemy("Wolf")}`.
    std::map<char, Properties> markers = {};
    std::vector<Door> doors = {};

    std::string toTmx() const;
};

inline TextMap::Properties enemy(const std::string& name) {
    return {{"Enemy", name}};
}

} // namespace quorvane
