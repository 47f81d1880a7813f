#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SurfaceFormat.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// The window and its renderer. The design area is fitted into it, with black bars where the aspects differ.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Throws std::runtime_error, with a line for the user, when there is no display.
    Display(Kind kind, const std::string& title, int width, int height, const SurfaceFormat& format);

    float pixelsPerPoint(Size design) const;
    /// From a place in the window (0 to 1, from its top left) to design points.
    Vec2 toDesign(Vec2 windowFraction, Size design) const;
    Size windowSize() const;

    void clear();
    /// Returns the number of draw calls.
    int draw(const DrawList& list);
    /// Draws the list as one picture over what is there.
    int drawFaded(const DrawList& list, float opacity);
    /// Draws one point to a pixel.
    void drawInto(Texture& target, const DrawList& list);
    void present();

    /// What has been drawn since the last `present`, or into `target`.
    Image capture(Texture* target = nullptr);

private:
    Size outputSize() const;
    void submit(const Batch& batch, const Vertex& first);

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<Texture> fadeBuffer_;
    std::vector<Vec2> pixelPositions_;
    std::vector<int> quadIndices_;
};

} // namespace engine
