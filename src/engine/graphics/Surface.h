#pragma once

#include "engine/graphics/Image.h"

#include <SDL.h>

#include <memory>

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Nothing for a null surface.
std::optional<Image> toImage(const Surface& surface);

} // namespace engine
