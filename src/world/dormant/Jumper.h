#pragma once

namespace quorvane {

class Droppable;

/// Makes a walking enemy leap forward and then stand. No enemy does.
struct Jumper {
    static void jumpLoopForEnemuJumpStand(Droppable& enemy);
    static void setFalseToWansToJump(Droppable& enemy, float dt);
};

} // namespace quorvane
