/*
 * Moves pictures between files, SDL surfaces and plain RGBA memory. Loading converts whatever
 * format SDL_image yields, and saving lends the pixels to a surface without copying them.
 */
#include "engine/graphics/Image.h"

#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Image> toImage(const Surface& surface) {
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(rgba->w);
    Image image{rgba->w, rgba->h, std::vector<Color>(width * rgba->h)};
    for (int row = 0; row < image.height; ++row) {
        // A surface may pad its rows, so its pitch can exceed four bytes a pixel and the rows are
        // copied one by one.
        const char* source = static_cast<const char*>(rgba->pixels) + row * rgba->pitch;
        std::memcpy(image.pixels.data() + row * width, source, width * sizeof(Color));
    }
    return image;
}

std::optional<Image> Image::read(const std::string& path) {
    auto image = toImage(Surface(IMG_Load(path.c_str())));
    if (!image) {
        logError("cannot read the picture %s: %s", path.c_str(), IMG_GetError());
    }
    return image;
}

bool Image::writePng(const std::string& path) const {
    // The surface only borrows the pixels, which SDL neither changes here nor frees; the cast
    // satisfies its signature.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32, pitch(),
                                                          SDL_PIXELFORMAT_RGBA32));
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

} // namespace engine
