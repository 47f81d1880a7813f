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
        failed_ = !uploaded_;
        image_.reset();
    }
    return uploaded_.get();
}

SDL_Texture* Texture::createOn(SDL_Renderer* renderer) {
    if (!path_.empty()) {
        image_ = Image::read(path_);
        if (!image_) {
            return nullptr;
        }
    }
    const int access = image_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET;
    if (!image_) {
        const auto width = static_cast<int>(size_.width);
        const auto height = static_cast<int>(size_.height);
        image_ = Image{width, height, std::vector(static_cast<std::size_t>(width) * height, black.withAlpha(0))};
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, image_->width, image_->height);
    if (!texture) {
        logError("cannot make a texture of %d x %d %s: %s", image_->width, image_->height, path_.c_str(),
                 SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image_->pixels.data(), image_->width * static_cast<int>(sizeof(Color)));
    return texture;
}

void Texture::unload() {
    if (!path_.empty()) {
        uploaded_.reset();
    }
}

FramePtr wholeFrame(std::shared_ptr<Texture> texture, std::string name) {
    const Size size = texture->size();
    return std::make_shared<Frame>(Frame{std::move(name), std::move(texture), {0, 0, size.width, size.height}});
}

} // namespace engine
