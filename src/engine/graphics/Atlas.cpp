/*
 * Packs small pictures into one shared page, so that they can be drawn from a single texture.
 * Placing a picture finds it room on a shelf, a horizontal strip of the page, and queues it; its
 * pixels reach the page only at the next upload. Clearing starts a new edition, which makes all
 * earlier places out of date without visiting the pictures.
 */
#include "engine/graphics/Atlas.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float pageSide = 1024;
constexpr float tallestPicture = 192;
/// A shelf takes pictures down to this share of its height.
constexpr float leastShelfUse = 0.6f;

/// With its edge pixels repeated all round, so that smoothing never reaches a neighbour.
Image withBorder(const Image& image) {
    Image bordered{image.width + 2, image.height + 2, {}};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int row = -1; row <= image.height; ++row) {
        for (int column = -1; column <= image.width; ++column) {
            bordered.pixels.push_back(
                image.at(std::clamp(column, 0, image.width - 1), std::clamp(row, 0, image.height - 1)));
        }
    }
    return bordered;
}

} // namespace

Atlas::Atlas() : page_(Size{pageSide, pageSide}) {}

std::optional<Vec2> Atlas::place(Texture& picture) {
    if (!picture.canShareAPage() || picture.size().height > tallestPicture) {
        return std::nullopt;
    }
    Texture::AtlasPlace& place = picture.atlasPlace;
    if (place.edition != edition_) {
        // A failed search is remembered as well, so a picture without room is not tried again
        // until the atlas is cleared.
        place = {edition_, findRoom({picture.size().width + 2, picture.size().height + 2})};
        if (place.corner) {
            // The queue keeps the corner of the border, while the picture's own place lies one
            // pixel further in. Holding a shared pointer keeps the picture alive until its upload.
            arrivals_.push_back({picture.shared_from_this(), *place.corner});
            *place.corner += {1, 1};
        }
    }
    return place.corner;
}

std::optional<Vec2> Atlas::findRoom(Size size) {
    // Takes the first shelf that fits: one 100 high accepts heights from 60 to 100, if enough
    // width is left.
    auto shelf = std::ranges::find_if(shelves_, [size](const Shelf& candidate) {
        return size.height <= candidate.height && size.height >= candidate.height * leastShelfUse &&
               candidate.used + size.width <= pageSide;
    });
    if (shelf == shelves_.end()) {
        const float top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + size.height > pageSide || size.width > pageSide) {
            return std::nullopt;
        }
        // A new shelf is exactly as high as its first picture and starts where the last one ends.
        shelf = shelves_.insert(shelf, {top, size.height});
    }
    shelf->used += size.width;
    return Vec2{shelf->used - size.width, shelf->top};
}

void Atlas::upload(const std::shared_ptr<SDL_Renderer>& renderer) {
    for (const auto& [picture, corner] : arrivals_) {
        const Image image = withBorder(picture->pixels());
        const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), image.width, image.height};
        SDL_UpdateTexture(page_.upload(renderer), &area, image.pixels.data(), image.pitch());
    }
    arrivals_.clear();
}

void Atlas::clear() {
    shelves_.clear();
    arrivals_.clear();
    ++edition_;
}

} // namespace engine
