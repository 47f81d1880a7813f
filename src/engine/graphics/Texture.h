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
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct AtlasPlace {
        int edition = 0;
        std::optional<Vec2> corner;
    };

    Texture(std::string path, Size size);
    explicit Texture(Image image);
    /// A clear picture to draw into.
    explicit Texture(Size size);

    Size size() const { return size_; }
    void setFilter(Filter filter);

    /// Clear where the file cannot be read.
    Image pixels() const;
    bool canShareAPage() const { return filter_ == Filter::Smooth && !isTarget(); }

    /// Null when the renderer cannot make it.
    SDL_Texture* upload(const std::shared_ptr<SDL_Renderer>& renderer);
    /// Frees the memory of a picture that can be read from its file again.
    void unload();

    /// Kept by the atlas.
    AtlasPlace atlasPlace;

private:
    bool isTarget() const { return path_.empty() && !image_; }
    SDL_Texture* createOn(SDL_Renderer* renderer) const;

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
