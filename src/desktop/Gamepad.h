#pragma once

#include "core/Codes.h"

#include <set>

namespace quorvane {

/// Carries a game-pad's keys to the game. A direction is held while the direction pad or the stick holds it.
class Gamepad {
public:
    enum class Control { Button, Stick };

    void set(GamepadKey key, Control control, bool down);
    void repeatHeld() const;
    void releaseAll();

private:
    bool holds(GamepadKey key) const;

    std::set<std::pair<GamepadKey, Control>> held;
};

} // namespace quorvane
