/*
 * Sorts the lines of a recorded script into setup and play. A line that fits neither fails the
 * test, but reading goes on, so one run reports them all.
 */
#include "support/RecordedRun.h"

#include "engine/base/Log.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvane {

RecordedRun RecordedRun::of(int theme, int stage) {
    const std::string path = engine::formatText("tests/runs/%d-%d.txt", theme, stage);
    RecordedRun run;
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("key ") || line.starts_with("step ")) {
            // Once this list has an entry, the setup branches below no longer match, so a late
            // setup line is reported as a failure. So is an empty line.
            run.play.push_back(line);
        } else if (line.starts_with("set GPow ") && run.play.empty()) {
            run.gunPower = std::stoi(line.substr(line.rfind(' ')));
        } else if (line.starts_with("seed ") && run.play.empty()) {
            run.seedLine = line;
        } else if (line == engine::formatText("stage %d %d", theme, stage) && run.play.empty()) {
            run.stageLine = line;
        } else if (!line.starts_with('#')) {
            ADD_FAILURE() << path << " may not say: " << line;
        }
    }
    // A missing file reads as empty text and so ends up here.
    EXPECT_FALSE(run.stageLine.empty()) << path << " is missing or starts no stage";
    return run;
}

} // namespace quorvane
