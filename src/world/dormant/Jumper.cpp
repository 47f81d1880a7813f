#include "world/dormant/Jumper.h"

#include "world/Droppable.h"

namespace quorvane {
namespace {

constexpr float leapTime = 0.5f; // seconds

} // namespace

void Jumper::jumpLoopForEnemuJumpStand(Droppable& enemy) {
    enemy.wantsJump = true;
    enemy.lastOrder = enemy.facingLeft ? MoveOrder::WalkLeft : MoveOrder::WalkRight;
    enemy.scheduleOnce<&Jumper::setFalseToWansToJump>(leapTime);
}

void Jumper::setFalseToWansToJump(Droppable& enemy, float /*dt*/) {
    enemy.wantsJump = false;
    enemy.lastOrder = MoveOrder::None;
}

} // namespace quorvane
