/*
 * Swaps the pigeon's looping animation for its firing picture and lets a one-off timer start the
 * loop again.
 */
#include "combat/Pigeon.h"

#include "world/Droppable.h"

namespace quorvane {
namespace {

constexpr float firePoseSeconds = 0.5f;

} // namespace

void Pigeon::displayFireFrame(Droppable& pigeon) {
    // A running animation would soon replace the picture.
    pigeon.stopAction(Droppable::animationTag);
    pigeon.showFrame("pigeonFire.png");
    pigeon.scheduleOnce<&Pigeon::backToAnimation>(firePoseSeconds);
}

void Pigeon::backToAnimation(Droppable& pigeon, float /*dt*/) {
    pigeon.runAnimation("pigeon", true);
}

} // namespace quorvane
