#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class Filter { Smooth, Nearest };

/// A picture that can be drawn. It is decoded and uploaded when first drawn, so the rules run without a display.
class Texture {
public:
    Texture(std::string path, Size size);
    explicit Texture(Image image);
    /// A clear picture to draw into.
    explicit Texture(Size size);

    Size size() const { return size_; }
    void setFilter(Filter filter);

    /// Null when the picture cannot be had.
    SDL_Texture* upload(const std::shared_ptr<SDL_Renderer>& renderer);
    /// Frees the memory of a picture that can be read from its file again.
    void unload();

private:
    SDL_Texture* createOn(SDL_Renderer* renderer);

    std::string path_;
    std::optional<Image> image_;
    Size size_;
    Filter filter_ = Filter::Smooth;
    bool failed_ = false;
    std::shared_ptr<SDL_Texture> uploaded_;
};

/// A named part of a texture. `area` is in pixels from the texture's top-left corner.
struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect area;
};

using FramePtr = std::shared_ptr<const Frame>;

/// The whole texture as a frame.
FramePtr wholeFrame(std::shared_ptr<Texture> texture, std::string name = {});

struct Animation {
    std::vector<FramePtr> frames;
    float secondsPerFrame = 0;
};

} // namespace engine
