// Steps of the stage and the beholder that nothing calls.

#include "combat/bosses/Boss2.h"
#include "world/HelloWorld.h"

namespace quorvane {

void HelloWorld::shakeScreenEnd() {
    tileMap->run(moveBy(0.05f, {-1, -1}));
}

void HelloWorld::missileMoveDone(Node* node) {
    if (node) {
        node->removeFromParent();
        playerShots.remove(*node);
    }
}

void HelloWorld::addGlowEffect(Sprite& /*sprite*/, Color /*color*/, Size /*size*/) {}

void Boss2::checkAllBatCleared() {
    if (bats.empty()) {
        randomAction();
        unschedule<&Boss2::checkAllBatCleared>();
    }
}

} // namespace quorvane
