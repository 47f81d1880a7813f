/*
 * Opens a window or an offscreen output through SDL and turns lists of quads in design points into
 * triangles in output pixels. A draw first brings the atlas page up to date, then maps every
 * vertex to pixels, then submits the batches in order, each under its own clip. Screen, fade
 * buffer and texture targets share this path, because the output size follows the renderer's
 * current target. Deleters keep the window alive until the renderer is gone, so the two close in
 * the right order.
 */
#include "engine/graphics/Display.h"

#include "engine/graphics/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int cornersPerQuad = 4;
constexpr std::array twoTriangles{0, 1, 2, 0, 2, 3};

/// Places the design area in the middle of an output whose y points down.
Transform fit(Size design, Size output) {
    const float scale = std::min(output.width / design.width, output.height / design.height);
    // Whole-pixel bars keep points that DrawList::snapped has aligned on whole pixels. A 320 x 180
    // design on 1280 x 800 gets scale 4 and bars of 0 and 40, so design y 0 lands on pixel row 760
    // and y 180 on row 40.
    const Vec2 bar{std::round((output.width - design.width * scale) / 2),
                   std::round((output.height - design.height * scale) / 2)};
    return {{scale, 0}, {0, -scale}, {bar.x, output.height - bar.y}};
}

// Rounds the edges and not the size, so that rectangles that touch still touch afterwards. From x
// 0.4 with width 1.2 the edges become 0 and 2, a width of 2, where rounding the width would give
// 1.
SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.right()) - nearest(rect.x),
            nearest(rect.top()) - nearest(rect.y)};
}

/// SDL's own additive mode leaves alpha alone, so what it draws into a clear texture stays unseen.
SDL_BlendMode addWithAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

void startVideo(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) {
        // Override priority beats the SDL_VIDEODRIVER environment variable, which a plain
        // SDL_SetHint would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM keep their usual effect instead of becoming SDL quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would quietly fall back on a driver that shows nothing. SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(std::string("there is no display (") + SDL_GetError() + ")");
    }
}

// The attributes need a running video subsystem and count when a GL window is made, hence the call
// between startVideo and SDL_CreateWindow.
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

} // namespace

Display::Display(Kind kind, const std::string& title, int width, int height, const SurfaceFormat& format) {
    startVideo(kind);
    request(format);
    const Uint32 flags = kind == Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // A shared_ptr runs its deleter even for a null pointer, so the video subsystem is also shut
    // down when the window could not be made and the constructor throws.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
                  [](SDL_Window* window) {
                      SDL_DestroyWindow(window);
                      SDL_QuitSubSystem(SDL_INIT_VIDEO);
                  });
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_.get(), -1, 0) : nullptr;
    // Without a window there is no renderer either, so one test covers both failures.
    if (!renderer) {
        fail(SDL_GetError());
    }
    // The captured copy keeps the window open for as long as anything, such as an uploaded
    // texture, still holds the renderer.
    renderer_.reset(renderer, [window = window_](SDL_Renderer* old) { SDL_DestroyRenderer(old); });
}

// Gives the size of the current render target, or of the window in pixels when none is set. The
// floor of 1 keeps the scale in fit above zero, so that its inverse exists, and also stands in
// when the query fails.
Size Display::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Size Display::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Display::pixelsPerPoint(Size design) const {
    return fit(design, outputSize()).xAxis.x;
}

// The middle of a 1280 x 800 output is pixel (640, 400), which is (160, 90) in a 320 x 180 design.
// Places on the bars give points outside the design area.
Vec2 Display::toDesign(Vec2 windowFraction, Size design) const {
    const Size output = outputSize();
    return fit(design, output).inverse()({windowFraction.x * output.width, windowFraction.y * output.height});
}

void Display::clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

int Display::draw(const DrawList& list) {
    if (list.atlas()) {
        list.atlas()->upload(renderer_);
    }
    const Transform toPixels = fit(list.view(), outputSize());
    // Runs parallel to the list's vertices, so that a batch's firstVertex indexes both.
    pixelPositions_.clear();
    for (const Vertex& vertex : list.vertices()) {
        pixelPositions_.push_back(toPixels(vertex.position));
    }
    for (const Batch& batch : list.batches()) {
        const SDL_Rect clip = wholePixels(toPixels.bounds(batch.clip));
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        submit(batch, list.vertices()[batch.firstVertex]);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return static_cast<int>(list.batches().size());
}

void Display::submit(const Batch& batch, const Vertex& first) {
    SDL_Texture* texture = batch.texture ? batch.texture->upload(renderer_) : nullptr;
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? addWithAlpha() : SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else if (batch.texture) {
        // The picture could not be uploaded. Going on with a null texture would paint plain
        // coloured quads in its place.
        return;
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    }
    const int quads = batch.vertexCount / cornersPerQuad;
    // Indices count from the batch's first vertex, so all batches share one table that only grows.
    // The second quad adds 4, 5, 6, 4, 6, 7.
    for (auto quad = static_cast<int>(quadIndices_.size() / twoTriangles.size()); quad < quads; ++quad) {
        for (const int corner : twoTriangles) {
            quadIndices_.push_back(quad * cornersPerQuad + corner);
        }
    }
    // Positions come from the tightly packed pixel array, colours and uvs from the vertices
    // themselves, hence the different strides. The cast needs Color to be laid out like SDL_Color.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &pixelPositions_[batch.firstVertex].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          batch.vertexCount, quadIndices_.data(), quads * static_cast<int>(twoTriangles.size()),
                          sizeof(int));
}

int Display::drawFaded(const DrawList& list, float opacity) {
    if (!fadeBuffer_ || fadeBuffer_->size() != outputSize()) {
        fadeBuffer_ = std::make_shared<Texture>(outputSize());
    }
    SDL_Texture* buffer = fadeBuffer_->upload(renderer_);
    if (!buffer) {
        return 0;
    }
    // The list is drawn at full strength onto opaque black and blended once as a whole, so
    // overlapping quads do not show through each other and the bars fade too.
    SDL_SetRenderTarget(renderer_.get(), buffer);
    clear();
    const int drawCalls = draw(list);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_SetTextureBlendMode(buffer, SDL_BLENDMODE_BLEND);
    // The opacity must lie within 0 to 1 to fit a Uint8; 0.5 becomes 127.
    SDL_SetTextureAlphaMod(buffer, static_cast<Uint8>(opacity * SDL_ALPHA_OPAQUE));
    SDL_RenderCopy(renderer_.get(), buffer, nullptr, nullptr);
    return drawCalls + 1;
}

// The target must be a texture made from a size alone, as only those can be rendered to. It is not
// cleared first, so the list goes over what it holds.
void Display::drawInto(Texture& target, const DrawList& list) {
    if (SDL_Texture* texture = target.upload(renderer_)) {
        SDL_SetRenderTarget(renderer_.get(), texture);
        draw(list);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
    }
}

void Display::present() {
    SDL_RenderPresent(renderer_.get());
}

Image Display::capture(Texture* target) {
    SDL_SetRenderTarget(renderer_.get(), target ? target->upload(renderer_) : nullptr);
    // The size is asked for after the target is set, so it is the target's own.
    const SDL_Rect all = wholePixels({0, 0, outputSize().width, outputSize().height});
    Image image{all.w, all.h, std::vector<Color>(static_cast<std::size_t>(all.w) * all.h)};
    SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch());
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (!target) {
        // The screen's alpha means nothing to a viewer, so it is made opaque, while a texture
        // keeps its transparency.
        std::ranges::transform(image.pixels, image.pixels.begin(), [](Color pixel) { return pixel.withAlpha(255); });
    }
    return image;
}

} // namespace engine
