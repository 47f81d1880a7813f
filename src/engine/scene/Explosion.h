#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Particles that burst from the node's position. It removes itself when the last has faded.
class Explosion : public Node {
public:
    struct Settings {
        int count = 0;
        float life = 1;
        float lifeVariance = 0;
        float speed = 0;
        Color startColor;
        Color endColor;
    };

    Explosion(std::string_view pictureFile, const Settings& settings);

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    struct Particle {
        Vec2 velocity;
        float life;
        float size;
    };

    void advance(float dt);

    FramePtr picture_;
    Settings settings_;
    std::vector<Particle> particles_;
    float age_ = 0;
};

} // namespace engine
