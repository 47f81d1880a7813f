/*
 * Starts a leap by setting the enemy's jump wish and a walk order towards where it faces, and
 * schedules a single call that clears both after half a second.
 */
#include "world/dormant/Jumper.h"

#include "world/Droppable.h"

namespace quorvane {
namespace {

constexpr float leapSeconds = 0.5f;

} // namespace

void Jumper::jumpLoopForEnemuJumpStand(Droppable& enemy) {
    enemy.wantsJump = true;
    enemy.lastOrder = enemy.facingLeft ? MoveOrder::WalkLeft : MoveOrder::WalkRight;
    enemy.scheduleOnce<&Jumper::setFalseToWansToJump>(leapSeconds);
}

void Jumper::setFalseToWansToJump(Droppable& enemy, float /*dt*/) {
    enemy.wantsJump = false;
    enemy.lastOrder = MoveOrder::None;
}

} // namespace quorvane
