#pragma once

#include "core/GameManager.h"
#include "desktop/Host.h"
#include "engine/services/Store.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvane {

/// The core by itself: unlike in a GameTest, frames pass without the game being launched.
class CoreTest : public testing::Test, protected LogWatch {
protected:
    CoreTest() { restart(); }

    void restart() { host.emplace(options); }
    StandIns& standIns() { return host->standIns; }
    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            host->step();
        }
    }

    HostOptions options;
    std::optional<Host> host;
};

} // namespace quorvane
