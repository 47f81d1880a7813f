/*
 * Sets up nodes that fill the window, scaling about their centre but placed by their corner, and
 * builds the plain colour fill and the scene root on them.
 */
#include "engine/scene/Layer.h"

#include "engine/Runtime.h"
#include "engine/graphics/DrawList.h"

namespace engine {

WindowSizedNode::WindowSizedNode() {
    setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor ignores alpha, so it goes in as the opacity.
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toView, Color tint) const {
    list.fill(toView, {0, 0, size().width, size().height}, tint);
}

std::shared_ptr<Scene> Scene::holding(std::shared_ptr<Node> child) {
    auto scene = std::make_shared<Scene>();
    scene->addChild(std::move(child));
    return scene;
}

} // namespace engine
