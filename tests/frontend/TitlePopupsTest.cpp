#include "frontend/FrontendTest.h"

#include "core/Achievements.h"
#include "engine/scene/Input.h"

namespace quorvane {
namespace {

constexpr const char* claimButton = "achievementReceiveButtonEn.png";
constexpr const char* deadClaimButton = "achievementReceiveButtonDisabledEn.png";

class AchievementList : public FrontendTest {
protected:
    void open() {
        goToTitle();
        ASSERT_EQ(choose("mainAchievementButtonEn.png").page, PAGE_ACHIEVEMENT);
    }
};

TEST_F(AchievementList, OnlyAReachedTargetPaysAndOnlyOnce) {
    keepSave();
    store().setBool(saved::starterPackPurchased, true);
    // One counter stays one short of its target of 50 and the other is past its own, so exactly
    // one live claim button is expected.
    store().setInt("B_H", 49);
    store().setInt("B_M", 51);
    open();
    const int gems = game().getGem();
    EXPECT_TRUE(sees("49/50"));
    ASSERT_EQ(countOf(claimButton), 1);
    // Neither the text of a reached row nor the disabled button may pay anything.
    choose("Achieved!");
    choose(deadClaimButton);
    EXPECT_EQ(game().getGem(), gems);

    choose(claimButton);
    EXPECT_TRUE(sees("Bonus 10 gems."));
    EXPECT_EQ(game().getGem(), gems + 10);
    // As a second program sees it, were this one to be killed now.
    EXPECT_TRUE(Store(options.dataFolder).getBool(saved::rewardTakenKey("B_M"), false));

    restart();
    open();
    EXPECT_EQ(countOf(claimButton), 0);
    EXPECT_TRUE(sees("achievementItemReceivedBackground.png"));
    EXPECT_EQ(game().getGem(), gems + 10);
}

TEST_F(AchievementList, EveryRowCanBeScrolledToAndClaimed) {
    int rewards = 0;
    // Puts every counter exactly on its target and adds up what the whole table should pay.
    for (const Achievement& row : achievementTable) {
        store().setInt(row.key, row.target);
        rewards += row.reward;
    }
    open();
    const int gems = game().getGem();
    // countOf() also finds rows scrolled out of view, while sees() wants one on screen. The list
    // is therefore turned until a button shows, and the loop ends when no button is left. The
    // limit of 100 turns stops it if a row can never be reached, and the gem count then fails.
    for (int turns = 0; turns < 100 && countOf(claimButton) > 0; ++turns) {
        if (sees(claimButton)) {
            choose(claimButton);
            choose("OK");
        } else {
            runtime().input().turnWheel(windowSize().centre(), -2);
            wait(1);
        }
    }
    EXPECT_EQ(game().getGem(), gems + rewards);
}

TEST_F(AchievementList, TheGamesButtonNeedsASignedInPlayer) {
    open();
    choose("games_controller.png");
    EXPECT_TRUE(standIns().requests().achievements.empty());
    standIns().setSignedIn(true);
    choose("games_controller.png");
    EXPECT_EQ(standIns().requests().achievements, std::vector<std::string>{"show"});
}

class Settings : public FrontendTest {
protected:
    // Both boxes use the same pictures, so they are tapped by position instead of by name.
    static constexpr Vec2 musicBox{379, 396};
    static constexpr Vec2 soundBox{689, 400};
};

TEST_F(Settings, TheBoxesSwitchMusicAndSoundAndOpeningChangesNothing) {
    goToTitle();
    // Cleared here so that the next check catches a box that plays something merely because the
    // popup sets its state.
    sounds.clear();
    choose("mainSettingButtonEn.png");
    EXPECT_TRUE(sounds.empty());

    tapAt(musicBox);
    EXPECT_FALSE(game().getMusicOn());
    EXPECT_TRUE(game().getSoundOn());
    tapAt(soundBox);
    EXPECT_FALSE(game().getSoundOn());
    ASSERT_EQ(choose("OK"), onTitle);

    choose("mainSettingButtonEn.png");
    EXPECT_EQ(countOf("checkBoxUnchecked.png"), 2);
    tapAt(musicBox);
    // Nothing has cleared the list since before the first opening, so this single entry stands for
    // the whole test. It comes from switching the music back on.
    EXPECT_EQ(sounds.size(), 1);
    back();
    EXPECT_EQ(tapAt(windowSize().centre()), onThemeList);
}

TEST_F(Settings, TheSliderPreviewsThePadWhileHeldAndStoresItsSize) {
    goToTitle();
    choose("mainSettingButtonEn.png");
    EXPECT_FALSE(sees("leftRight.png"));

    const Vec2 handle = findOnScreen("mainOptionSnail.png")->box.centre();
    driver().touch(TouchPhase::Began, 0, handle);
    // Drags far past the left end of the slider, which must stop at its smallest size.
    driver().touch(TouchPhase::Moved, 0, {0, handle.y});
    step(2);
    const auto pad = findOnScreen("leftRight.png");
    ASSERT_TRUE(pad);
    // The preview follows the finger at once, but the game keeps 0.9 until the release. Size 0 is
    // therefore shown as a scale of 0.5, not as a pad that vanishes.
    EXPECT_FLOAT_EQ(pad->node->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(game().getButtonSize(), 0.9f);

    driver().touch(TouchPhase::Ended, 0, {0, handle.y});
    step(2);
    EXPECT_FALSE(sees("leftRight.png"));
    EXPECT_FLOAT_EQ(game().getButtonSize(), 0);
}

TEST_F(Settings, EachLinkOpensItsOwnPage) {
    HostSettings& settings = platform().settings;
    settings.storePages[static_cast<int>(MarketId::GooglePlayFree)] = "https://example.org/store";
    settings.socialPage = "https://example.org/social";
    settings.privacyPage = "https://example.org/privacy";
    goToTitle();
    // The settings button is only there to reach btnPrivate and opens no page itself, hence four
    // presses but three addresses.
    for (const char* button :
         {"mainReviewButtonEn.png", "mainFacebookButton.png", "mainSettingButtonEn.png", "btnPrivate"}) {
        choose(button);
    }
    const std::vector<std::string> opened{"https://example.org/store", "https://example.org/social",
                                          "https://example.org/privacy"};
    EXPECT_EQ(standIns().requests().urls, opened);
}

} // namespace
} // namespace quorvane
