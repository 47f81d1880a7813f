#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace engine {

/// One texture that small smooth pictures and lines of text move into when they are first drawn, so that they share
/// draw calls. What finds no room is drawn from its own texture.
class Atlas {
public:
    Atlas();

    /// The picture's top-left corner on the page.
    std::optional<Vec2> place(Texture& picture);
    Texture& page() { return page_; }
    /// Copies in the pictures placed since the last time.
    void upload(const std::shared_ptr<SDL_Renderer>& renderer);
    void clear();

private:
    struct Arrival {
        std::shared_ptr<Texture> picture;
        Vec2 corner;
    };

    struct Shelf {
        float top;
        float height;
        float used = 0;
    };

    std::optional<Vec2> findRoom(Size size);

    Texture page_;
    std::vector<Shelf> shelves_;
    std::vector<Arrival> arrivals_;
    /// Counts the clearings, which void all earlier places.
    int edition_ = 1;
};

} // namespace engine
