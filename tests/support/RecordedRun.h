#pragma once

#include <string>
#include <vector>

namespace quorvane {

/// A script of tests/runs, in its parts.
struct RecordedRun {
    /// Both count from 1.
    static RecordedRun of(int theme, int stage);

    /// The one saved value that a run sets.
    int gunPower = 1;
    std::string seedLine;
    std::string stageLine;
    /// The `key` and `step` lines.
    std::vector<std::string> play;
};

} // namespace quorvane
