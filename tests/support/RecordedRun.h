#pragma once

#include <string>
#include <vector>

namespace quorvane {

/// A script of tests/runs, in its parts.
struct RecordedRun {
    /// Both count from 1.
    static RecordedRun of(int theme, int stage);

    /// The `set` lines.
    std::string loadout;
    std::string seedLine;
    std::string stageLine;
    /// The `key` and `step` lines.
    std::vector<std::string> play;
};

} // namespace quorvane
