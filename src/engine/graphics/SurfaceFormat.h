#pragma once

namespace engine {

/// The bits that each channel of the screen should have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

} // namespace engine
