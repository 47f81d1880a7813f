#pragma once

#include "core/GameManager.h"
#include "drive/Driver.h"
#include "engine/services/Store.h"
#include "support/LogWatch.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace quorvane {

/// A fresh game with an empty save, not yet launched: fill `store()` first, then drive it.
class GameTest : public testing::Test, protected LogWatch {
protected:
    GameTest();

    /// Ends the program and starts it again with `options`. With `keepSave()` called before, the save lives on.
    void restart();
    /// Starts over with the save in a real file, in `scratch`.
    void keepSave();
    /// Starts over with `scratch` searched before the baked assets.
    void useScratchAssets();

    Driver& driver() { return *running; }
    StandIns& standIns() { return driver().host().standIns; }
    /// Lines of a `quorvane-drive` script; one that fails fails the test.
    void run(const std::string& script);
    void step(int frames = 1) { driver().step(frames); }
    void wait(float seconds);
    void press(std::string_view name) { driver().press(name); }
    /// Until any popup has opened or closed, any transition has ended and the balance bar has caught up.
    void settle();
    void pressAndSettle(std::string_view name);
    void drag(Vec2 from, Vec2 to);
    void pressBack();
    /// Through the logo, until the title takes input.
    void goToTitle();

    /// Whether something with that picture, name or text is on screen.
    static bool sees(std::string_view name) { return findOnScreen(name).has_value(); }
    static int countOf(std::string_view name);

    HostOptions options;
    ScratchFolder scratch;
    /// Every effect and tune started, by file name.
    std::vector<std::string> sounds;

private:
    std::optional<Driver> running;
};

} // namespace quorvane
