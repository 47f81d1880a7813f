/*
 * Switches a trap between an idle picture and a looping animation from one repeating schedule.
 * `active` starts false, so the first call of `running` turns the trap on, the second turns it
 * off, and so on with `period` between calls.
 */
#include "world/Trap.h"

namespace quorvane {

std::shared_ptr<Trap> Trap::create() {
    return std::make_shared<Trap>();
}

std::shared_ptr<Trap> Trap::createTrap(std::string_view idleFrame, std::string_view animationName, float delay,
                                       float period, TrapKind kind) {
    auto trap = create();
    trap->showFrame(idleFrame);
    trap->idleFrame = idleFrame;
    trap->animationName = animationName;
    trap->kind = kind;
    trap->schedule<&Trap::running>(period, forever, delay);
    return trap;
}

void Trap::running() {
    if (active) {
        stopAnimation();
    } else {
        startAnimation();
    }
}

void Trap::startAnimation() {
    active = true;
    run(repeatForever(animate(animationName)));
}

void Trap::stopAnimation() {
    active = false;
    showFrame(idleFrame);
    stopAllActions();
}

} // namespace quorvane
