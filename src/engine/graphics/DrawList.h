#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <vector>

namespace engine {

class Atlas;
class Texture;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Neighbouring quads that share their state: one draw call.
struct Batch {
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// How a picture lies on its quad. `transposed` swaps the axes first, as in a turned map tile.
struct Mirror {
    bool x = false;
    bool y = false;
    bool transposed = false;
};

/// What one frame shows, as quads in design points. It keeps its memory from frame to frame.
class DrawList {
public:
    explicit DrawList(Atlas* atlas = nullptr) : atlas_(atlas) {}

    /// Starts over. Text is rasterised for `pixelsPerPoint`.
    void reset(Size view, float pixelsPerPoint);

    /// Draws `area` of the texture over `box`, which `toView` places.
    void picture(Texture& texture, const Rect& area, const Transform& toView, const Rect& box, Color color,
                 Mirror mirror = {}, Blend blend = Blend::Normal);
    void fill(const Transform& toView, const Rect& box, Color color);
    /// `width` is in design points, whatever the transform's scale.
    void line(const Transform& toView, Vec2 from, Vec2 to, float width, Color color);

    /// `toView`, shifted so that `point` falls on a whole pixel. Text blurs otherwise.
    Transform snapped(Transform toView, Vec2 point) const;

    /// What lies outside is not drawn.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    Atlas* atlas() const { return atlas_; }
    Size view() const { return view_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    using Corners = std::array<Vec2, 4>;

    bool isClippedAway(const Corners& corners) const;
    void add(Texture* texture, Blend blend, const Corners& corners, const Corners& uvs, Color color);

    Atlas* atlas_;
    Size view_;
    float pixelsPerPoint_ = 1;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
