/*
 * Holds plain held-or-released flags, one set for the game's own actions and one for the gamepad's
 * keys.
 */
#pragma once

namespace quorvane {

/// The game's keys, true while held.
struct KeyStates {
    bool left = false;
    bool right = false;
    bool jump = false;
    bool getOff = false;
    bool fire = false;
    bool down = false;
    bool up = false;

    // Replaces the whole value, so a key added later is released too unless it is named here.
    void releaseForNewStage() { *this = {.down = down, .up = up}; }

    bool operator==(const KeyStates&) const = default;
};

struct GamepadKeys {
    bool left = false;
    bool right = false;
    bool down = false;
    bool up = false;
    bool a = false;
    bool b = false;
    bool x = false;
    bool y = false;
    bool pause = false;
};

} // namespace quorvane
