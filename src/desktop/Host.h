#pragma once

#include "desktop/Gamepad.h"
#include "desktop/Keyboard.h"
#include "desktop/Options.h"
#include "desktop/StandIns.h"
#include "engine/Runtime.h"

namespace quorvane {

/// The game with all that it needs around it, not yet launched. There is one at a time.
class Host {
public:
    explicit Host(const HostOptions& options);

    void step();

    engine::Runtime runtime;
    StandIns standIns;
    Keyboard keyboard;
    Gamepad gamepad;

private:
    void repeatKeysWhenPlayStarts();

    bool wasPlaying = false;
};

} // namespace quorvane
