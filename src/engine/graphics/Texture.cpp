/*
 * Keeps a picture as a path, as pixels or as a bare size, and makes the SDL texture when upload is
 * first called. Later calls return the same texture until unload drops it, after which a picture
 * with a path is read again.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace engine {

Texture::Texture(std::string path, Size size) : path_(std::move(path)), size_(size) {}

Texture::Texture(Image image) : size_{static_cast<float>(image.width), static_cast<float>(image.height)} {
    image_ = std::move(image);
}

Texture::Texture(Size size) : size_(size) {}

void Texture::setFilter(Filter filter) {
    // Remembered for a texture that is not uploaded yet; upload applies it.
    filter_ = filter;
    if (uploaded_) {
        SDL_SetTextureScaleMode(uploaded_.get(), filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

SDL_Texture* Texture::upload(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (!uploaded_ && !failed_) {
        if (SDL_Texture* texture = createOn(renderer.get())) {
            // The deleter holds the renderer, which must outlive its textures.
            uploaded_.reset(texture, [renderer](SDL_Texture* old) { SDL_DestroyTexture(old); });
            setFilter(filter_);
        }
        // A failure is remembered, so that it is not tried and logged again on every frame.
        failed_ = !uploaded_;
    }
    return uploaded_.get();
}

Image Texture::pixels() const {
    const auto width = static_cast<int>(size_.width);
    const auto height = static_cast<int>(size_.height);
    auto image = path_.empty() ? image_ : Image::read(path_);
    // A file whose size differs from the declared one counts as unreadable. The result always has
    // the declared size, which createOn relies on when it fills the whole texture.
    if (image && image->width == width && image->height == height) {
        return std::move(*image);
    }
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, black.withAlpha(0))};
}

SDL_Texture* Texture::createOn(SDL_Renderer* renderer) const {
    const int access = isTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, static_cast<int>(size_.width),
                                             static_cast<int>(size_.height));
    if (!texture) {
        logError("cannot make a texture of %.0f x %.0f %s: %s", size_.width, size_.height, path_.c_str(),
                 SDL_GetError());
        return nullptr;
    }
    const Image image = pixels();
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.pitch());
    return texture;
}

void Texture::unload() {
    // Pixels given in memory or drawn into a target have no file to come back from, so those
    // textures stay.
    if (!path_.empty()) {
        uploaded_.reset();
    }
}

FramePtr wholeFrame(std::shared_ptr<Texture> texture, std::string name) {
    // Taken before the pointer is moved into the frame.
    const Size size = texture->size();
    return std::make_shared<Frame>(Frame{std::move(name), std::move(texture), {0, 0, size.width, size.height}});
}

} // namespace engine
