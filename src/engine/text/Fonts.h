#pragma once

#include "engine/base/Color.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class Texture;

/// Measures and rasterises vector fonts, and keeps the results.
class Fonts {
public:
    struct Style {
        std::string file;
        int pixelSize = 0;
        int outlinePixels = 0;
        Color color;
        Color outlineColor;
    };

    explicit Fonts(const Assets& assets);
    ~Fonts();

    /// The font for texts that their own font has no letters for.
    void setFallback(std::string file) { fallback_ = std::move(file); }
    /// `file` or the fallback. It logs an error when neither can show the text.
    std::string fontFor(std::u32string_view text, const std::string& file);

    /// In points, whatever the window's resolution, so that a screen is laid out alike everywhere.
    float width(const std::string& line, const std::string& file, float size);
    float lineHeight(const std::string& file, float size);

    /// Null for a line that shows nothing.
    std::shared_ptr<Texture> rasterise(const std::string& line, const Style& style);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::string fallback_;
    std::map<std::string, std::shared_ptr<Texture>> pictures_;
};

} // namespace engine
