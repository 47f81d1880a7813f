/*
 * Opens fonts through SDL_ttf, measures lines and turns them into textures. Measuring uses one
 * large face per file and scales the result, while rasterise opens a face for the exact pixel size
 * and outline. Faces holds the open fonts by file, size and outline, and pictures_ holds finished
 * textures by line and style. Both are trimmed only in rasterise, before it asks for a face.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

/// Text is measured at this one size and scaled.
constexpr int measuringSize = 240;
constexpr std::size_t mostCachedPictures = 256;
constexpr std::size_t mostOpenFaces = 48;

struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

Surface render(TTF_Font* font, const std::string& line, Color color) {
    return Surface(font ? TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a}) : nullptr);
}

std::string cacheKey(const std::string& line, const Fonts::Style& style) {
    const auto hex = [](Color c) { return formatText("%02x%02x%02x%02x", c.r, c.g, c.b, c.a); };
    return formatText("%s %d %d ", style.file.c_str(), style.pixelSize, style.outlinePixels) + hex(style.color) +
           hex(style.outlineColor) + line;
}

} // namespace

struct Fonts::Faces {
    /// Null when the font cannot be had.
    TTF_Font* at(const std::string& file, int size, int outline = 0) {
        // A font that fails stays in the map as null, so it is not tried again until the map is
        // cleared.
        const auto [entry, isNew] = open.try_emplace({file, size, outline});
        if (const auto path = isNew ? assets.locate(file) : std::nullopt) {
            entry->second.reset(TTF_OpenFont(path->c_str(), size));
            if (entry->second) {
                TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT_SUBPIXEL);
                TTF_SetFontOutline(entry->second.get(), outline);
            } else {
                logError("cannot read the font %s: %s", path->c_str(), TTF_GetError());
            }
        }
        return entry->second.get();
    }

    bool covers(const std::string& file, std::u32string_view text) {
        TTF_Font* font = at(file, measuringSize);
        return font &&
               std::ranges::all_of(text, [font](char32_t c) { return c < ' ' || TTF_GlyphIsProvided32(font, c); });
    }

    const Assets& assets;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, CloseFont>> open;
};

Fonts::Fonts(const Assets& assets) : faces_(std::make_unique<Faces>(Faces{assets, {}})) {
    TTF_Init();
}

Fonts::~Fonts() {
    // TTF_CloseFont needs the library still running, so the faces go before TTF_Quit.
    faces_.reset();
    TTF_Quit();
}

// One font serves the whole text: the fallback is taken only if it covers all of it, not just the
// letters that `file` lacks.
std::string Fonts::fontFor(std::u32string_view text, const std::string& file) {
    if (faces_->covers(file, text)) {
        return file;
    }
    if (!fallback_.empty() && faces_->covers(fallback_, text)) {
        return fallback_;
    }
    logError("%s lacks a letter of \"%s\"", file.c_str(), encodeUtf8(text).c_str());
    return file;
}

float Fonts::width(const std::string& line, const std::string& file, float size) {
    int pixels = 0;
    if (TTF_Font* font = faces_->at(file, measuringSize)) {
        TTF_SizeUTF8(font, line.c_str(), &pixels, nullptr);
    }
    // 480 pixels at the measuring size of 240 make 48 points at size 24.
    return static_cast<float>(pixels) * size / measuringSize;
}

float Fonts::lineHeight(const std::string& file, float size) {
    TTF_Font* font = faces_->at(file, measuringSize);
    return font ? static_cast<float>(TTF_FontHeight(font)) * size / measuringSize : size;
}

std::shared_ptr<Texture> Fonts::rasterise(const std::string& line, const Style& style) {
    const std::string key = cacheKey(line, style);
    if (const auto known = pictures_.find(key); known != pictures_.end()) {
        return known->second;
    }
    if (pictures_.size() >= mostCachedPictures) {
        // A use count of 1 means that only the cache holds the picture; a cached null counts 0 and
        // goes too. Pictures in use elsewhere stay, so the map can grow past the limit.
        std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
    if (faces_->open.size() >= mostOpenFaces) {
        // Closing the faces leaves earlier TTF_Font pointers dangling, so this comes before the
        // calls to `at` below.
        faces_->open.clear();
    }
    Surface picture = render(faces_->at(style.file, style.pixelSize), line, style.color);
    if (picture && style.outlinePixels > 0) {
        if (Surface outline =
                render(faces_->at(style.file, style.pixelSize, style.outlinePixels), line, style.outlineColor)) {
            // The outlined picture is larger by the outline on each side, so with 3 pixels the
            // fill goes to (3, 3), on top of the outline.
            SDL_Rect inside{style.outlinePixels, style.outlinePixels, 0, 0};
            SDL_BlitSurface(picture.get(), nullptr, outline.get(), &inside);
            picture = std::move(outline);
        }
    }
    auto image = toImage(picture);
    // Null is cached too, so a line that shows nothing is not rendered again on each request.
    return pictures_[key] = image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

} // namespace engine
