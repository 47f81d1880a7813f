#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture starts clear and is painted with other nodes.
class RenderTexture : public Sprite {
public:
    RenderTexture(int width, int height);

    /// Draws the node as if this were its parent.
    void paint(const Node& node);
    Image pixels() const;
};

} // namespace engine
