/*
 * Follows the program from its start to the title: the shape of the design area, the logo and
 * splash timings, and the pause in the background.
 */
#include "core/GameLevel.h"
#include "engine/services/Audio.h"
#include "support/GameTest.h"

namespace quorvane {
namespace {

using LaunchTest = GameTest;

// The area never gets smaller than 960 by 640 and grows along one side only: 1920 by 1080 gives
// 640 * 16 / 9 = 1137.78 in width.
TEST_F(LaunchTest, TheDesignAreaTakesTheScreensShape) {
    const std::pair<Size, Size> cases[] = {
        {{960, 640}, {960, 640}}, {{1024, 768}, {960, 720}}, {{1920, 1080}, {1137.78f, 640}}};
    for (const auto& [screen, design] : cases) {
        options.width = static_cast<int>(screen.width);
        options.height = static_cast<int>(screen.height);
        restart();
        step();
        EXPECT_NEAR(windowSize().width, design.width, 0.01);
        EXPECT_EQ(windowSize().height, design.height);
    }
}

TEST_F(LaunchTest, TheLogoHandsOverToTheTitleThatWasBuiltBehindIt) {
    wait(3.1f);
    EXPECT_TRUE(sees("logo.png"));
    EXPECT_EQ(game().getPage(), PAGE_TITLE);
    EXPECT_EQ(sounds.size(), 1U);

    wait(1.2f);
    EXPECT_EQ(sounds.size(), 2U);
    EXPECT_EQ(scenes().running(), game().getTitleScene().get());
    // A depth of 1 shows that the logo's scene was not left beneath the title.
    EXPECT_EQ(scenes().depth(), 1);
}

TEST_F(LaunchTest, ThePublishersSplashGivesWayToTheLogo) {
    step();
    dynamic_cast<GameLevel&>(*scenes().running()->children().front()).showSplash();
    wait(1.9f);
    EXPECT_TRUE(sees("kakaoSplash.png") && !sees("logo.png"));
    wait(0.2f);
    EXPECT_TRUE(sees("logo.png") && !sees("kakaoSplash.png"));
}

TEST_F(LaunchTest, InTheBackgroundTimeAndMusicStandStill) {
    step();
    runtime().enterBackground();
    // Five seconds would be enough for the logo to give way if time went on.
    wait(5);
    EXPECT_TRUE(sees("logo.png"));
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Paused);

    runtime().enterForeground();
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Playing);
    goToTitle();
    EXPECT_FALSE(sees("logo.png"));
}

} // namespace
} // namespace quorvane
