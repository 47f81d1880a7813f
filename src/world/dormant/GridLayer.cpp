#include "world/dormant/GridLayer.h"

namespace quorvane {

GridLayer::GridLayer() : winSize(windowSize()) {
    addChild(Sprite::fromFile("blackSquare.png"));
}

std::shared_ptr<GridLayer> GridLayer::create() {
    return std::make_shared<GridLayer>();
}

} // namespace quorvane
