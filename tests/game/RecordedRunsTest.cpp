/*
 * Replays the recording of each of the seventy stages in a test of its own and expects three stars
 * without a continue. The same recorded lines are first read as text by expectHumanPace, which
 * fails a run that presses a key faster than a person could.
 */
#include "core/SavedKeys.h"
#include "support/GameTest.h"
#include "support/RecordedRun.h"

#include <map>

namespace quorvane {
namespace {

constexpr std::size_t mostPressesInASecond = 8;
constexpr int framesInASecond = 60;

void expectHumanPace(const RecordedRun& recorded) {
    std::map<std::string, std::vector<int>> pressFrames;
    int frame = 0;
    for (const std::string& line : recorded.play) {
        if (line.starts_with("step ")) {
            frame += std::stoi(line.substr(line.find(' ')));
        } else if (line.starts_with("key down ")) {
            // The whole line is the key of the map, so each key of the keyboard is paced
            // separately.
            auto& frames = pressFrames[line];
            frames.push_back(frame);
            // From the ninth press on, each press is compared with the one eight before it. With
            // the first at frame 0, a ninth at frame 59 fails and one at frame 60 passes.
            if (frames.size() > mostPressesInASecond) {
                ASSERT_GE(frame - frames[frames.size() - 1 - mostPressesInASecond], framesInASecond) << line;
            }
        }
    }
}

class RecordedRuns : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// When this fails after a change to a stage or to the rules, record the run again with scripts/solve.
TEST_P(RecordedRuns, ClearTheirStageWithThreeStars) {
    const auto [theme, stage] = GetParam();
    const RecordedRun recorded = RecordedRun::of(theme, stage);
    expectHumanPace(recorded);

    if (recorded.gunPower > 1) {
        store().setInt("GPow", recorded.gunPower);
    }
    run(recorded.seedLine + '\n' + recorded.stageLine);
    for (const std::string& line : recorded.play) {
        run(line);
    }
    EXPECT_EQ(saved::bestStars(theme - 1, stage - 1), starsPerStage);
    // Saved themes and stages count from zero, while the test's parameters count from one.
    EXPECT_EQ(saved::lastClearedStage(theme - 1), stage - 1);
    EXPECT_FALSE(game().gameContinueLayer);
}

INSTANTIATE_TEST_SUITE_P(Stage, RecordedRuns, testing::Combine(testing::Range(1, 8), testing::Range(1, 11)),
                         [](const auto& info) {
                             return formatText("%d_%d", std::get<0>(info.param), std::get<1>(info.param));
                         });

} // namespace
} // namespace quorvane
