/*
 * Paints nodes into the sprite's texture by drawing their tree to a fresh list, and reads the
 * pixels back.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Runtime.h"
#include "engine/graphics/Display.h"

#include <algorithm>

namespace engine {

// A side of zero or less becomes 1.
RenderTexture::RenderTexture(int width, int height)
    : Sprite(wholeFrame(std::make_shared<Texture>(
          Size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))}))) {}

void RenderTexture::paint(const Node& node) {
    DrawList list;
    list.reset(size(), 1);
    node.drawTree(list, {});
    runtime().display().drawInto(*frame()->texture, list);
}

Image RenderTexture::pixels() const {
    return runtime().display().capture(frame()->texture.get());
}

} // namespace engine
