/*
 * Turns a frame's pictures, fills and lines into quads of four vertices and groups neighbours with
 * the same texture, blend and clip into batches. The drawing methods work out the corners in
 * design points and hand them to add, which grows the last batch or starts another. Quads stay in
 * the order they were drawn, so alternating between textures costs extra batches. A frame starts
 * with reset, which sets the view and opens the clip to all of it.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps the edge of a quad from sampling the neighbouring tile or frame.
constexpr float texelInset = 1.0f / 64;
/// Enough for a busy stage, so that the list does not grow in play.
constexpr std::size_t usualVertices = 8192;
constexpr std::size_t usualBatches = 64;

/// Anticlockwise from the bottom left.
std::array<Vec2, 4> cornersOf(const Transform& toView, const Rect& box) {
    return {toView({box.x, box.y}), toView({box.right(), box.y}), toView({box.right(), box.top()}),
            toView({box.x, box.top()})};
}

/// In the order of cornersOf. `area` counts from `origin`, downwards.
std::array<Vec2, 4> uvsOf(const Rect& area, Vec2 origin, Size texture, Mirror mirror) {
    const float left = (origin.x + area.x + texelInset) / texture.width;
    const float right = (origin.x + area.x + area.width - texelInset) / texture.width;
    const float top = (origin.y + area.y + texelInset) / texture.height;
    const float bottom = (origin.y + area.y + area.height - texelInset) / texture.height;
    // Texture rows count downwards, so the quad's bottom corners take the larger v.
    std::array<Vec2, 4> uvs{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    // Swapping bottom left with top right mirrors the picture about its other diagonal. It must
    // come before the x and y flips, as a different order would turn the tile another way.
    if (mirror.transposed) {
        std::swap(uvs[0], uvs[2]);
    }
    if (mirror.x) {
        uvs = {uvs[1], uvs[0], uvs[3], uvs[2]};
    }
    if (mirror.y) {
        uvs = {uvs[3], uvs[2], uvs[1], uvs[0]};
    }
    return uvs;
}

} // namespace

void DrawList::reset(Size view, float pixelsPerPoint) {
    view_ = view;
    pixelsPerPoint_ = pixelsPerPoint;
    clip_ = {0, 0, view.width, view.height};
    vertices_.clear();
    batches_.clear();
    vertices_.reserve(usualVertices);
    batches_.reserve(usualBatches);
}

void DrawList::picture(Texture& texture, const Rect& area, const Transform& toView, const Rect& box, Color color,
                       Mirror mirror, Blend blend) {
    const Corners corners = cornersOf(toView, box);
    // Tested before the atlas is asked, so that unseen pictures take up no room on the page.
    if (color.a == 0 || isClippedAway(corners)) {
        return;
    }
    const std::optional<Vec2> onPage = atlas_ ? atlas_->place(texture) : std::nullopt;
    Texture& source = onPage ? atlas_->page() : texture;
    add(&source, blend, corners, uvsOf(area, onPage.value_or(Vec2{}), source.size(), mirror), color);
}

void DrawList::fill(const Transform& toView, const Rect& box, Color color) {
    add(nullptr, Blend::Normal, cornersOf(toView, box), {}, color);
}

void DrawList::line(const Transform& toView, Vec2 from, Vec2 to, float width, Color color) {
    // The ends are transformed before the width is applied, which keeps the width free of the
    // transform's scale.
    const Vec2 start = toView(from);
    const Vec2 end = toView(to);
    const Vec2 along = end - start;
    // A line without length has no direction, and the division below would be by zero.
    if (along == Vec2{}) {
        return;
    }
    // A right angle to the line, half the width long: for (10, 0) and width 2 it is (0, 1).
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    const Corners corners{start - side, end - side, end + side, start + side};
    if (!isClippedAway(corners)) {
        add(nullptr, Blend::Normal, corners, {}, color);
    }
}

Transform DrawList::snapped(Transform toView, Vec2 point) const {
    // At 2 pixels per point, 10.3 is pixel 20.6, which rounds to 21, so the origin moves by 0.2
    // points.
    const Vec2 pixel = toView(point) * pixelsPerPoint_;
    toView.origin += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) * (1 / pixelsPerPoint_);
    return toView;
}

bool DrawList::isClippedAway(const Corners& corners) const {
    // Tests the box around the corners, so a turned quad near the clip may be kept though none of
    // it shows.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !clip_.intersects({left, bottom, right - left, top - bottom});
}

void DrawList::add(Texture* texture, Blend blend, const Corners& corners, const Corners& uvs, Color color) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        // Starts empty at the next vertex; the count grows below, as it does for a batch that is
        // carried on.
        batches_.push_back({texture, blend, clip_, static_cast<int>(vertices_.size()), 0});
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices_.push_back({corners[i], color, uvs[i]});
    }
    batches_.back().vertexCount += static_cast<int>(corners.size());
}

} // namespace engine
