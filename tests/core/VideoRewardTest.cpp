#include "support/GameTest.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

using VideoRewardTest = GameTest;
using Answer = StandIns::Answer;

TEST_F(VideoRewardTest, OnlyAWatchedVideoPaysAndTheGemIsSaved) {
    goToTitle();
    for (const Answer answer : {Answer::Fail, Answer::Cancel, Answer::Ok}) {
        game().showVideo(VideoRewardKind::Gem);
        // Read before each answer, this also shows that the failed and the cancelled video of the
        // earlier turns paid nothing. Ok therefore has to come last.
        EXPECT_EQ(game().getGem(), 0);
        EXPECT_TRUE(standIns().answer(answer));
    }
    // The one gem is stored as -1, not as a plain count; the default of 0 would show that nothing
    // was saved.
    EXPECT_EQ(store().getInt("GCnt", 0), -1);
}

TEST_F(VideoRewardTest, AHeartIsAddedEvenAtFullEnergy) {
    driver().startStage(1, 1);
    const int energy = game().getCurrentStageLayer()->player->energy;
    game().showVideo(VideoRewardKind::Heart);
    step(StandIns::answerFrames);
    EXPECT_EQ(game().getCurrentStageLayer()->player->energy, energy + 1);
    EXPECT_EQ(countOf("heart.png"), energy + 1);
}

TEST_F(VideoRewardTest, ARewardThatComesAfterItsStageIsDropped) {
    for (const VideoRewardKind reward : {VideoRewardKind::Heart, VideoRewardKind::Revive}) {
        driver().startStage(1, 1);
        game().showVideo(reward);
        scenes().pop();
        // The pop takes effect only in a step, so the answer below finds the stage gone.
        step();
        sounds.clear();
        EXPECT_TRUE(standIns().answer(Answer::Ok));
        EXPECT_TRUE(sounds.empty());
    }
}

} // namespace
} // namespace quorvane
