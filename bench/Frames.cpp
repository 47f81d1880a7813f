// What a frame costs. The game is deterministic, so each frame is timed in several passes and its best time counts:
// that leaves out whatever else the machine was doing.

#include "Budget.h"

#include "core/GameManager.h"
#include "drive/Commands.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Scheduler.h"
#include "support/RecordedRun.h"
#include "support/ScratchFolder.h"
#include "support/TextMap.h"
#include "world/HelloWorld.h"

#include <numeric>

namespace quorvane::bench {
namespace {

constexpr int passes = 5;
constexpr std::size_t framesInASecond = 60;
constexpr double rulesBudgetMs = 0.05;
constexpr double drawListBudgetMs = 0.25;
constexpr int drawCallBudget = 20;

// Holds the best time of each frame over several passes. Call startPass() before each pass and
// then step() once a frame; the results count once the last pass is over.
class FrameTimes {
public:
    void startPass() { frame = 0; }

    void step(Driver& driver) {
        const double rulesMs = millisecondsOf([&] { driver.step(); });
        // The draw list is built from the state that the step has just left, and its time is added
        // to the step's, so the game advances only once for both figures.
        const double totalMs =
            rulesMs + millisecondsOf([&] {
                drawCalls = std::max(drawCalls, static_cast<int>(runtime().buildDrawList().batches().size()));
            });
        keepBest(rules, rulesMs);
        keepBest(withDrawList, totalMs);
        ++frame;
    }

    std::vector<double> rules;
    std::vector<double> withDrawList;
    int drawCalls = 0;

private:
    void keepBest(std::vector<double>& times, double milliseconds) const {
        // The first pass grows the vector by one slot a frame, filled with its own measurement.
        // Later passes find the slot there and only lower it: 0.05, then 0.03, then 0.04 leave
        // 0.03.
        times.resize(std::max(times.size(), frame + 1), milliseconds);
        times[frame] = std::min(times[frame], milliseconds);
    }

    std::size_t frame = 0;
};

/// The mean frame of the slowest second.
double busiestSecond(const std::vector<double>& times) {
    double slowest = 0;
    // The window moves on by one frame, not by a second, so a slow stretch is found wherever it
    // begins: 61 frames give two windows. With fewer than 60 frames the body never runs and the
    // result is 0.
    for (auto start = times.begin(); times.end() - start >= std::ptrdiff_t{framesInASecond}; ++start) {
        slowest = std::max(slowest, std::accumulate(start, start + framesInASecond, 0.0));
    }
    return slowest / framesInASecond;
}

/// Calls `eachFrame` to step, for as long as the stage is in play.
template <class EachFrame> void replay(int theme, int stage, EachFrame eachFrame) {
    const RecordedRun run = RecordedRun::of(theme, stage);
    Driver driver(quietOptions());
    execute(driver, formatText("set GPow %d", run.gunPower));
    execute(driver, run.seedLine);
    execute(driver, run.stageLine);
    for (const std::string& line : run.play) {
        if (!line.starts_with("step ")) {
            execute(driver, line);
            continue;
        }
        // The substring starts at the space, which stoi skips, so "step 120" gives 120. The loop
        // also ends when the stage stops running; the lines after it are still executed, but a
        // step line takes no frames until the stage runs again.
        for (int frames = std::stoi(line.substr(line.find(' '))); frames > 0 && game().stageRunning; --frames) {
            eachFrame(driver);
        }
    }
}

struct Worst {
    void consider(double candidate, int theme, int stage) {
        // A tie keeps the stage found first. A figure of 0 is never taken, so the row then names
        // no stage.
        if (candidate > figure) {
            figure = candidate;
            where = formatText(" (%d-%d)", theme, stage);
        }
    }

    double figure = 0;
    std::string where;
};

void everyRecordedRun(benchmark::State& state) {
    Worst rules;
    Worst withDrawList;
    Worst drawCalls;
    for ([[maybe_unused]] auto iteration : state) {
        for (int index = 0; index < 7 * stagesPerTheme; ++index) {
            const int theme = index / stagesPerTheme + 1;
            const int stage = index % stagesPerTheme + 1;
            // Frame numbers can be compared only within one stage, so each stage gets its own
            // times. Each replay builds a new driver and seeds it again, which makes frame n the
            // same work in all five passes.
            FrameTimes times;
            for (int pass = 0; pass < passes; ++pass) {
                times.startPass();
                replay(theme, stage, [&](Driver& driver) { times.step(driver); });
            }
            rules.consider(busiestSecond(times.rules), theme, stage);
            withDrawList.consider(busiestSecond(times.withDrawList), theme, stage);
            drawCalls.consider(times.drawCalls, theme, stage);
        }
    }
    report("a frame's rules, busiest second of any stage" + rules.where, rules.figure, rulesBudgetMs, "ms");
    report("the same with its draw list" + withDrawList.where, withDrawList.figure, drawListBudgetMs, "ms");
    report("draw calls, most in any frame" + drawCalls.where, drawCalls.figure, drawCallBudget, "");
}

/// Two minutes take in several of his spins.
void hoplinUnderTheFlameGun(benchmark::State& state) {
    // Kept outside the loop because the iterations are the passes here: the benchmark is
    // registered with five of them, and each plays 120 * 60 = 7200 frames.
    FrameTimes times;
    for ([[maybe_unused]] auto iteration : state) {
        Driver driver(quietOptions());
        execute(driver, formatText("set LastWeapon %d", static_cast<int>(WeaponKind::FlameGun)));
        driver.startStage(6, 9);
        driver.keyDown(Key::Fire);
        game().developerMode = true; // The hero takes no harm.
        times.startPass();
        for (std::size_t frame = 0; frame < 120 * framesInASecond; ++frame) {
            times.step(driver);
        }
    }
    report("Hoplin and the flame gun: rules, busiest second", busiestSecond(times.rules), rulesBudgetMs, "ms");
    report("the same with its draw list", busiestSecond(times.withDrawList), drawListBudgetMs, "ms");
    report("draw calls, most in any frame", times.drawCalls, drawCallBudget, "");
}

/// Wolves in pens, and after them as many columns of bare ground as asked.
TextMap meadow(int wolves, int bareColumns) {
    TextMap map{{"", "  ", " P", "#", "#", "#"}, {{'w', enemy("Wolf")}}};
    map.rows[2].resize(30, ' ');
    // The row is 30 columns wide before the first pen, each wolf adds a pen of 6, and one more
    // wall closes the last. So 30 wolves make 30 + 180 + 1 = 211 columns.
    for (int wolf = 0; wolf < wolves; ++wolf) {
        map.rows[2] += "#  w  ";
    }
    map.rows[2] += "#" + std::string(bareColumns, ' ');
    // Ten empty rows on top push row 2 down to row 12, whose final length is then given to the
    // three rows of ground.
    map.rows.insert(map.rows.begin(), 10, "");
    std::fill(map.rows.end() - 3, map.rows.end(), std::string(map.rows[12].size(), '#'));
    return map;
}

double idleFrame(const TextMap& map) {
    const ScratchFolder assets;
    assets.write("VNStage1_4.tmx", map.toTmx());
    HostOptions options = quietOptions();
    options.extraAssets = assets.path();
    FrameTimes times;
    // Twenty passes, because growth() divides one result by another and noise in either would show
    // in the ratio.
    for (int pass = 0; pass < 4 * passes; ++pass) {
        Driver driver(options);
        driver.startStage(1, 4);
        // Two seconds go by untimed, so the stage's opening frames are left out.
        driver.step(2 * framesInASecond);
        times.startPass();
        for (std::size_t frame = 0; frame < framesInASecond; ++frame) {
            times.step(driver);
        }
    }
    // Each pass times exactly 60 frames, so there is a single window and this is their plain mean.
    return busiestSecond(times.withDrawList);
}

void growth(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double usual = idleFrame(meadow(30, 0));
        // The usual map has 211 columns, so 9 * 211 more make 2110, ten times as many, with the
        // same 30 wolves. The figure is a ratio: 1.2 lets the frame take a fifth longer.
        report("a frame on a map ten times as large", idleFrame(meadow(30, 9 * 211)) / usual, 1.2, "times");
        report("a frame with ten times the enemies", idleFrame(meadow(300, 0)) / usual, 12, "times");
    }
}

/// Changes when anything spawns, or an action or timer starts.
std::pair<long, std::size_t> stageActivity() {
    return {runtime().scheduler().started(), game().getCurrentStageLayer()->entityBatch->children().size()};
}

/// A second of standing at each stage's start.
void quietFrames(benchmark::State& state) {
    long most = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int index = 0; index < 7 * stagesPerTheme; ++index) {
            Driver driver(quietOptions());
            driver.startStage(index / stagesPerTheme + 1, index % stagesPerTheme + 1);
            driver.step(framesInASecond);
            // One list is built before the counting starts, so whatever the first one allocates is
            // not charged to a quiet frame.
            runtime().buildDrawList();
            for (std::size_t frame = 0; frame < framesInASecond; ++frame) {
                const auto activity = stageActivity();
                const long before = allocations();
                driver.step();
                runtime().buildDrawList();
                // A frame in which something started or spawned counts as 0, whatever it
                // allocated, so only quiet frames can raise the maximum.
                most = std::max(most, stageActivity() == activity ? allocations() - before : 0);
            }
        }
    }
    report("heap allocations in a quiet frame, most", static_cast<double>(most), 0, "");
}

/// Each frame is drawn and shown as in the window. The driver may still be drawing when it returns, so the last frame
/// of each second is also read back, which waits for all of them: the figure is a second's mean frame.
void drawnAt720p(benchmark::State& state) {
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t frame = 0;
        double second = 0;
        replay(2, 9, [&](Driver& driver) {
            second += millisecondsOf([&] {
                driver.step();
                runtime().draw();
                // Counted before the test, so the read-back falls on frames 60, 120 and so on. The
                // check after the timing sees the same number, and the cost of the read-back
                // belongs to the second that it ends.
                if (++frame % framesInASecond == 0) {
                    runtime().display().capture();
                }
                runtime().display().present();
            });
            if (frame % framesInASecond == 0) {
                // Stores the mean frame and starts the next sum at 0. An unfinished second at the
                // end of the run is never stored.
                seconds.push_back(std::exchange(second, 0) / framesInASecond);
            }
        });
    }
    report("a frame drawn and shown at 1280x720, slowest second (2-9)", std::ranges::max(seconds),
           1000.0 / framesInASecond, "ms");
}

BENCHMARK(everyRecordedRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(hoplinUnderTheFlameGun)->Iterations(passes)->Unit(benchmark::kMillisecond);
BENCHMARK(growth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(quietFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(drawnAt720p)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane::bench
