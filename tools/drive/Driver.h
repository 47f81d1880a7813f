#pragma once

#include "desktop/Host.h"
#include "drive/Seen.h"

#include <stdexcept>

namespace quorvane {

/// A command that could not be carried out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game without a window, stepped by hand. It launches when it is first asked for anything but the store.
class Driver {
public:
    explicit Driver(const HostOptions& options) : unlaunched(options) {}

    /// Launches the game if need be.
    Host& host();

    void step(int frames = 1);
    void keyDown(Key key) { host().keyboard.press(key); }
    void keyUp(Key key) { host().keyboard.release(key); }
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 point);
    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 point);
    /// Taps the frontmost node on screen with that picture, name or text.
    void press(std::string_view name);
    /// Both count from 1. No frame of the stage has run, and it is built from the generator's present state.
    void startStage(int theme, int stage);
    /// Returns the number of draw calls.
    int screenshot(const std::string& file);

private:
    Host unlaunched;
    bool launched = false;
};

} // namespace quorvane
