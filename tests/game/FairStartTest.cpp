#include "support/GameTest.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int firstTwoSeconds = 120;
constexpr int themeCount = 7;

struct Way {
    const char* name;
    /// Frames from one press of jump to the next; 0 holds it from the start, and -1 never presses it.
    int jumpPace;
};

// Each way of jumping lands the hero somewhere else.
constexpr Way ways[] = {
    {"walking", -1}, {"holding jump", 0}, {"tapping jump every 10 frames", 10}, {"tapping jump every 24 frames", 24}};

/// Every stage but the beholder's and Hoplin's: they start at random points of their arenas, so one seed proves
/// nothing.
std::vector<std::tuple<int, int>> stagesWithAFixedStart() {
    std::vector<std::tuple<int, int>> stages;
    for (int theme = 1; theme <= themeCount; ++theme) {
        for (int number = 1; number <= stagesPerTheme; ++number) {
            if (number != 9 || (theme != 4 && theme != 6)) {
                stages.emplace_back(theme, number);
            }
        }
    }
    return stages;
}

class FairStarts : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// A player who sets off at once, either way, must have had two seconds to look before anything hurts him.
TEST_P(FairStarts, NothingHurtsInTheFirstTwoSeconds) {
    const auto [theme, number] = GetParam();
    for (const std::string direction : {"left", "right"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE("holding " + direction + ", " + way.name);
            run("seed 1");
            run(formatText("stage %d %d", theme, number));
            const HelloWorld& stage = *game().getCurrentStageLayer();
            run("key down " + direction);
            int energy = stage.player->energy;
            for (int frame = 0; frame < firstTwoSeconds; ++frame) {
                const int pace = way.jumpPace;
                if (pace == 0 ? frame == 0 : pace > 0 && frame % pace == 0) {
                    run("key down jump");
                } else if (pace > 0 && frame % pace == pace / 2) {
                    run("key up jump");
                }
                step();
                ASSERT_FALSE(stage.stageOver) << "dead after " << frame + 1 << " frames";
                // Frame by frame, so that medicine picked up on the way hides no wound.
                ASSERT_GE(stage.player->energy, energy) << "hurt after " << frame + 1 << " frames";
                energy = stage.player->energy;
            }
            run("key up jump");
            run("key up " + direction);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, FairStarts, testing::ValuesIn(stagesWithAFixedStart()), [](const auto& info) {
    return formatText("%d_%d", std::get<0>(info.param), std::get<1>(info.param));
});

} // namespace
} // namespace quorvane
