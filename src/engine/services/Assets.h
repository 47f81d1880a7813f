#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BitmapFont;

/// Finds, loads and keeps the assets. Whatever is missing or broken logs an error that names it, and comes back empty.
class Assets {
public:
    /// Earlier folders win.
    explicit Assets(std::vector<std::string> folders);

    /// A subfolder to look in as well.
    void addSearchPath(std::string subfolder);
    std::optional<std::string> locate(std::string_view file) const;
    /// A file that another asset refers to: beside it if it is there, else anywhere.
    std::optional<std::string> locateBeside(const std::string& referrerPath, std::string_view file) const;
    std::optional<std::string> readText(std::string_view file) const;
    std::optional<Image> image(std::string_view file) const;

    void loadSheet(std::string_view plist);
    void loadAnimations(std::string_view plist);

    /// A picture file, whole.
    FramePtr picture(std::string_view file);
    FramePtr pictureBeside(const std::string& referrerPath, std::string_view file);
    /// A frame of the loaded sheets.
    FramePtr frame(std::string_view name) const;
    std::shared_ptr<const Animation> animation(std::string_view name) const;
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);

    /// Frees the large pictures; each comes back from its file when it is next drawn.
    void unloadLargePictures();

private:
    template <class T> using Table = std::map<std::string, T, std::less<>>;

    FramePtr pictureAt(const std::string& path, std::string_view name);

    std::vector<std::string> folders_;
    std::vector<std::string> searchPaths_{""};
    Table<FramePtr> picturesByName_;
    Table<FramePtr> picturesByPath_;
    Table<FramePtr> frames_;
    Table<std::shared_ptr<const Animation>> animations_;
    Table<std::shared_ptr<const BitmapFont>> bitmapFonts_;
};

} // namespace engine
