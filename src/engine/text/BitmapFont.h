#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <string>

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect area;
        /// From the pen, to the right and downwards.
        Vec2 offset;
        float advance = 0;
    };

    /// Reads BMFont text with one page. The texture is left for the caller to load.
    static BitmapFont parse(const std::string& text);

    float lineHeight = 0;
    std::string pageFile;
    std::shared_ptr<Texture> texture;
    std::map<char32_t, Glyph> glyphs;
};

} // namespace engine
