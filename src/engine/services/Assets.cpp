/*
 * Finds files in the search folders and hands out pictures, fonts, frames and animations by name.
 * picture keeps its results by the name asked for and pictureAt by path, so names that lead to the
 * same file share one frame and texture. Fonts get their page through picture and are kept once
 * complete. frame and animation only look into tables that must be filled beforehand. What cannot
 * be found is logged and comes back null or empty, so callers have to check.
 */
#include "engine/services/Assets.h"

#include "engine/base/Log.h"
#include "engine/text/BitmapFont.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float largePictureInPixels = 512 * 512;
constexpr std::uint32_t longestPictureSide = 16384;

bool isFile(const fs::path& path) {
    // A path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// The size from a PNG's header, which spares decoding it.
std::optional<Size> pngSize(const std::string& path) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    // Stays zero where the file is missing or too short, which then fails the checks below.
    std::array<char, 24> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    const auto bigEndian = [&header](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            // The cast keeps a byte above 127 from sign-extending over the earlier ones. Bytes 0,
            // 0, 2, 128 give 2 * 256 + 128 = 640.
            value = value << 8 | static_cast<std::uint8_t>(header.at(i));
        }
        return value;
    };
    const auto isSide = [](std::uint32_t side) { return side > 0 && side <= longestPictureSide; };
    if (std::string_view(header.data(), 4) != "\x89PNG" || !isSide(bigEndian(widthAt)) ||
        !isSide(bigEndian(heightAt))) {
        return std::nullopt;
    }
    return Size{static_cast<float>(bigEndian(widthAt)), static_cast<float>(bigEndian(heightAt))};
}

std::optional<Size> pictureSize(const std::string& path) {
    if (const auto size = pngSize(path)) {
        return size;
    }
    // Other formats, and PNGs whose header was turned down, are read as whole images just for
    // their size.
    const auto image = Image::read(path);
    return image ? std::optional(Size{static_cast<float>(image->width), static_cast<float>(image->height)})
                 : std::nullopt;
}

template <class Table> auto lookUp(const Table& table, std::string_view name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        logError("missing %s %s", kind, std::string(name).c_str());
        return typename Table::mapped_type();
    }
    return found->second;
}

} // namespace

Assets::Assets(std::vector<std::string> folders) : folders_(std::move(folders)) {}

void Assets::addSearchPath(std::string subfolder) {
    searchPaths_.push_back(std::move(subfolder));
}

std::optional<std::string> Assets::locate(std::string_view file) const {
    // An earlier folder wins over a later one whatever the subfolder, as its subfolders are all
    // tried first.
    for (const std::string& folder : folders_) {
        for (const std::string& subfolder : searchPaths_) {
            if (const fs::path path = fs::path(folder) / subfolder / file; isFile(path)) {
                return path.lexically_normal().string();
            }
        }
    }
    logError("missing file %s", std::string(file).c_str());
    return std::nullopt;
}

std::optional<std::string> Assets::locateBeside(const std::string& referrerPath, std::string_view file) const {
    const fs::path beside = fs::path(referrerPath).parent_path() / file;
    // The fallback searches by bare name: ../art/tiles.png is looked up as tiles.png.
    return isFile(beside) ? beside.lexically_normal().string() : locate(fs::path(file).filename().string());
}

std::optional<std::string> Assets::readText(std::string_view file) const {
    const auto path = locate(file);
    if (!path) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(*path, std::ios::binary).rdbuf();
    return text.str();
}

std::optional<Image> Assets::image(std::string_view file) const {
    const auto path = locate(file);
    return path ? Image::read(*path) : std::nullopt;
}

FramePtr Assets::picture(std::string_view file) {
    if (const auto known = picturesByName_.find(file); known != picturesByName_.end()) {
        return known->second;
    }
    const auto path = locate(file);
    // A picture that was found but could not be read is kept as null and not tried again under
    // this name. A file that was not found is searched for, and logged, each time.
    return path ? picturesByName_[std::string(file)] = pictureAt(*path, file) : nullptr;
}

FramePtr Assets::pictureBeside(const std::string& referrerPath, std::string_view file) {
    const auto path = locateBeside(referrerPath, file);
    return path ? pictureAt(*path, file) : nullptr;
}

FramePtr Assets::pictureAt(const std::string& path, std::string_view name) {
    // Makes a null entry for a new path. It stays null if no size can be read, and the next call
    // tries again. The frame keeps the name under which it was first asked for.
    FramePtr& picture = picturesByPath_[path];
    if (const auto size = picture ? std::nullopt : pictureSize(path)) {
        picture = wholeFrame(std::make_shared<Texture>(path, *size), std::string(name));
    }
    return picture;
}

FramePtr Assets::frame(std::string_view name) const {
    return lookUp(frames_, name, "frame");
}

std::shared_ptr<const Animation> Assets::animation(std::string_view name) const {
    return lookUp(animations_, name, "animation");
}

std::shared_ptr<const BitmapFont> Assets::bitmapFont(std::string_view file) {
    if (const auto known = bitmapFonts_.find(file); known != bitmapFonts_.end()) {
        return known->second;
    }
    const auto text = readText(file);
    if (!text) {
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>(BitmapFont::parse(*text));
    const FramePtr page = font->pageFile.empty() ? nullptr : picture(font->pageFile);
    if (!page) {
        logError("the font %s has no picture", std::string(file).c_str());
        return nullptr;
    }
    font->texture = page->texture;
    // Also affects sprites that show the same page picture.
    font->texture->setFilter(Filter::Nearest);
    return bitmapFonts_[std::string(file)] = font;
}

void Assets::unloadLargePictures() {
    for (const auto& [path, picture] : picturesByPath_) {
        // A picture of 512 by 512 just counts as large with 262144 pixels; one of 1024 by 200 has
        // 204800 and stays. The entries themselves are kept, so later requests get the same frame.
        if (picture && picture->area.width * picture->area.height >= largePictureInPixels) {
            picture->texture->unload();
        }
    }
}

} // namespace engine
