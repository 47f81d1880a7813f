#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Logs an error and gives nothing when the file is no picture. For an asset, see Assets::image.
    static std::optional<Image> read(const std::string& path);
    bool writePng(const std::string& path) const;

    int pitch() const { return width * static_cast<int>(sizeof(Color)); }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

} // namespace engine
