/*
 * Supplies `GameManager` with a new layer on each request, which records the window size when it
 * is built.
 */
#include "world/dormant/GridLayer.h"

#include "core/GameManager.h"

namespace quorvane {

GridLayer::GridLayer() : winSize(windowSize()) {
    addChild(Sprite::fromFile("blackSquare.png"));
}

std::shared_ptr<GridLayer> GridLayer::create() {
    return std::make_shared<GridLayer>();
}

std::shared_ptr<Layer> GameManager::getGridLayer() {
    return GridLayer::create();
}

} // namespace quorvane
