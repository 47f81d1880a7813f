/*
 * Turns BMFont text into glyph data line by line; the first word of a line decides what it fills,
 * and other lines are skipped.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

int intField(const std::string& line, const std::string& key) {
    int value = 0;
    // The space and the "=" make the whole name match, and the 2 below skips both: in " x=12"
    // reading starts at the 1. A missing field gives 0.
    if (const std::size_t at = line.find(' ' + key + '='); at != std::string::npos) {
        std::from_chars(line.data() + at + key.size() + 2, line.data() + line.size(), value);
    }
    return value;
}

std::string quotedPart(const std::string& line) {
    // From the first quote to the last, so `file="a.png"` gives a.png.
    const std::size_t start = line.find('"') + 1;
    return line.substr(start, line.rfind('"') - start);
}

} // namespace

BitmapFont BitmapFont::parse(const std::string& text) {
    BitmapFont font;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto field = [&line](const char* key) { return static_cast<float>(intField(line, key)); };
        if (line.starts_with("common ")) {
            font.lineHeight = field("lineHeight");
        } else if (line.starts_with("page ")) {
            font.pageFile = quotedPart(line);
        } else if (line.starts_with("char ")) {
            // If an id occurs twice, the later line wins.
            font.glyphs[static_cast<char32_t>(intField(line, "id"))] = {
                {field("x"), field("y"), field("width"), field("height")},
                {field("xoffset"), field("yoffset")},
                field("xadvance")};
        }
    }
    return font;
}

} // namespace engine
