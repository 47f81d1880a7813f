/*
 * Shows a burst of particles flying straight out from the node. The constructor draws a random
 * velocity, life and size for each, and these never change afterwards. Only the shared age
 * advances, and draw works out every position and colour from it.
 */
#include "engine/scene/Explosion.h"

#include "engine/Runtime.h"
#include "engine/base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/services/Assets.h"

#include <numbers>

namespace engine {
namespace {

constexpr float smallestParticle = 8;
constexpr float largestParticle = 22;
constexpr float speedVariance = 0.5f;

Color mix(Color from, Color to, float t) {
    // The progress must lie within 0 to 1, since a result outside a byte's range cannot be
    // converted.
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

Explosion::Explosion(std::string_view pictureFile, const Settings& settings)
    : picture_(assets().picture(pictureFile)), settings_(settings) {
    // Decoration takes nothing from the game's generator.
    static Random random;
    for (int i = 0; i < settings.count; ++i) {
        const float angle = random.between(0, 2 * std::numbers::pi_v<float>);
        // A speed of 100 gives 50 to 150.
        const float speed = settings.speed * random.between(1 - speedVariance, 1 + speedVariance);
        particles_.push_back({Vec2{std::cos(angle), std::sin(angle)} * speed,
                              settings.life + random.between(-settings.lifeVariance, settings.lifeVariance),
                              random.between(smallestParticle, largestParticle)});
    }
    schedule<&Explosion::advance>();
}

void Explosion::advance(float dt) {
    age_ += dt;
    // No particle can live longer than this sum, so none is cut short.
    if (age_ >= settings_.life + settings_.lifeVariance) {
        // This may release the last owner of the node, so no member may be used after it.
        removeFromParent();
    }
}

void Explosion::draw(DrawList& list, const Transform& toView, Color tint) const {
    for (const Particle& particle : particles_) {
        // Being younger than its life also means that the life is above 0, so the division below
        // is valid. Without a picture nothing is drawn, but the node still removes itself in time.
        if (picture_ && age_ < particle.life) {
            const Vec2 centre = particle.velocity * age_;
            const Rect box{centre.x - particle.size / 2, centre.y - particle.size / 2, particle.size, particle.size};
            const Color color = mix(settings_.startColor, settings_.endColor, age_ / particle.life);
            // Additive blending makes overlapping particles brighter, whatever order they are
            // drawn in.
            list.picture(*picture_->texture, picture_->area, toView, box, color * tint, {}, Blend::Additive);
        }
    }
}

} // namespace engine
