/*
 * Makes altered pictures in two ways. One recolours the pixels of an image file into a new sprite;
 * the other paints an existing node several times into a texture, which gives a halo, a glow or an
 * outline. The second way borrows the node itself: its position, colour, visibility and, for
 * glows, blend are changed for the painting and then put back.
 */
#include "core/GameManager.h"
#include "engine/services/Assets.h"
#include "ui/widgets/StrokeLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr int haloStepDegrees = 15;

template <class Recolour> std::shared_ptr<Sprite> recoloured(std::string_view file, Recolour recolour) {
    std::optional<Image> image = assets().image(file);
    if (!image) {
        // An image that cannot be had gives an empty sprite, not null, so callers may use the
        // result without a test.
        return std::make_shared<Sprite>();
    }
    for (Color& pixel : image->pixels) {
        // The old alpha is put back, so `recolour` decides only the colour and the shape stays as
        // it was.
        pixel = recolour(pixel).withAlpha(pixel.a);
    }
    return Sprite::fromImage(std::move(*image));
}

Color withOpacity(Color color, int opacity) {
    // Expects 0 to 255; the cast wraps, so 256 would become 0.
    return color.withAlpha(static_cast<std::uint8_t>(opacity));
}

// Gives 360 / 15 = 24 offsets. The first is (0, radius), and the one at 90 degrees is (radius, 0).
std::vector<Vec2> ring(int radius) {
    std::vector<Vec2> offsets;
    for (int degrees = 0; degrees < 360; degrees += haloStepDegrees) {
        const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        offsets.push_back(Vec2{std::sin(angle), std::cos(angle)} * static_cast<float>(radius));
    }
    return offsets;
}

/// A picture of the node, tinted and drawn once at each offset, that stands where the node does. The node is left as
/// it was.
std::shared_ptr<RenderTexture> stamped(Node& node, int margin, Color tint, const std::vector<Vec2>& offsets) {
    const Size size = node.size();
    // The margin is added on both sides so that shifted copies are not cut off: 100 by 40 with a
    // margin of 3 gives 106 by 46.
    auto picture = std::make_shared<RenderTexture>(static_cast<int>(size.width) + 2 * margin,
                                                   static_cast<int>(size.height) + 2 * margin);
    const auto dress = [&node](Color color, bool visible) {
        node.setColor(color);
        node.setOpacity(color.a);
        node.setVisible(visible);
    };
    const Vec2 position = node.position();
    // Colour and opacity are packed into one value, so a single `dress` call can restore both.
    const Color color = withOpacity(node.color(), node.opacity());
    const bool visible = node.isVisible();
    const Vec2 anchor{size.width * node.anchor().x, size.height * node.anchor().y};

    // Painted as visible, so a hidden node can be pictured too.
    dress(tint, true);
    for (const Vec2 offset : offsets) {
        // A node's position is where its anchor lies. Adding the anchor's distance puts its lower
        // left corner at (margin, margin) before the offset.
        node.setPosition(anchor + Vec2{1, 1} * static_cast<float>(margin) + offset);
        picture->paint(node);
    }
    dress(color, visible);
    node.setPosition(position);

    // Goes from the node's anchor to its corner and on to its centre. A node of 100 by 40 at (200,
    // 100) with anchor (0, 0) gives (250, 120).
    picture->setPosition(position - anchor + size.centre());
    return picture;
}

std::shared_ptr<RenderTexture> glowing(Sprite* sprite, int margin, Color tint, const std::vector<Vec2>& offsets) {
    if (!sprite) {
        return nullptr;
    }
    const Blend blend = sprite->blend();
    sprite->setBlend(Blend::Additive);
    auto picture = stamped(*sprite, margin, tint, offsets);
    sprite->setBlend(blend);
    return picture;
}

} // namespace

std::shared_ptr<Sprite> GameManager::getGrayScaleImage(std::string_view imageFile) {
    return recoloured(imageFile, [](Color pixel) {
        // A plain average: (200, 100, 60) becomes 120.
        const auto grey = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
        return Color{grey, grey, grey};
    });
}

std::shared_ptr<Sprite> GameManager::getSpriteShapeSolidColorSprite(std::string_view imageFile, Color color) {
    return recoloured(imageFile, [color](Color pixel) { return pixel.a == 0 ? pixel : color; });
}

std::shared_ptr<RenderTexture> GameManager::createAdditiveBorder(Sprite* sprite, int size, Color color, int opacity) {
    return glowing(sprite, size, withOpacity(color, opacity), ring(size));
}

std::shared_ptr<RenderTexture> GameManager::createAdditive(Sprite* sprite, Color color, int opacity, int count) {
    // The offsets are all zero, so the copies lie on top of each other and `count` sets the
    // strength of the glow. A negative count is treated as none, since it would otherwise turn
    // into a huge size.
    return glowing(sprite, 0, withOpacity(color, opacity), std::vector<Vec2>(std::max(count, 0)));
}

std::shared_ptr<RenderTexture> StrokeLabel::createStroke(Label& label, int size, Color color, int opacity) {
    return stamped(label, size, withOpacity(color, opacity), ring(size));
}

} // namespace quorvane
