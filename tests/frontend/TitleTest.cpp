/*
 * Covers the title screen: starting with a tap, the back key, the quit box, the free video, the
 * buttons of each market and the rabbit in the background. Most tests reach the title through
 * goToTitle(), act, and compare the resulting place or the visible pictures. The market tests
 * change game().marketId while the program runs, so the screen concerned has to be opened or built
 * anew before it is checked.
 */
#include "frontend/FrontendTest.h"

#include "frontend/TitleScene.h"

namespace quorvane {
namespace {

using Title = FrontendTest;

TEST_F(Title, TapToStartActsOnlyOnTheBareTitleAndOnlyOnce) {
    step();
    EXPECT_EQ(tapAt(startBand), onTitle) << "on the logo";
    goToTitle();
    // Registers the listener once more. A tap must still open a single theme list, which the depth
    // in onThemeList proves at the end.
    game().titleLayer->addListener();

    for (const char* button : {"mainSettingButtonEn.png", "mainAchievementButtonEn.png", "mainShopButtonEn.png"}) {
        const Place opened = choose(button);
        // The band lies beneath the open popup, and a tap there must not reach through to the
        // title.
        EXPECT_EQ(tapAt(startBand), opened) << button;
        ASSERT_EQ(back(), onTitle) << button;
    }
    EXPECT_EQ(tapAt(startBand), onThemeList);
}

TEST_F(Title, TheStartButtonWorksAfterAStrayTapAndLeavesTheListsAlone) {
    goToTitle();
    // Lies outside the start band, so it must neither start the game nor use up the start button.
    EXPECT_EQ(tapAt({20, 600}), onTitle);
    EXPECT_EQ(tapAt(windowSize().centre()), onThemeList);
    EXPECT_EQ(back(), onTitle);

    ASSERT_EQ(tapAt(windowSize().centre()), onThemeList);
    ASSERT_EQ(tapAt(windowSize().centre()), onStageList);
    // The title is still in the stack below the two lists, but must no longer answer taps on its
    // band.
    EXPECT_EQ(tapAt(startBand), onStageList);
}

TEST_F(Title, TheBackKeyClosesWhateverIsOpen) {
    const std::vector<std::pair<const char*, PageId>> openers{
        {"mainSettingButtonEn.png", PAGE_SETTING},
        {"mainAchievementButtonEn.png", PAGE_ACHIEVEMENT},
        {"mainShopButtonEn.png", PAGE_SHOP},
        {"coinTopButton.png", PAGE_GOLD},
        {"gemTopButton.png", PAGE_GEM},
    };
    goToTitle();
    for (const auto& [button, page] : openers) {
        EXPECT_EQ(choose(button).page, page) << button;
        EXPECT_EQ(back(), onTitle) << button;
        // The dark cover has to go together with the popup, or it would stay over the title.
        EXPECT_FALSE(sees("blackSquare.png")) << button;
    }
}

TEST_F(Title, OnlyYesQuits) {
    goToTitle();
    ASSERT_EQ(back().page, PAGE_QUIT);
    EXPECT_EQ(choose("NO"), onTitle);

    // No settling between the presses, so they reach the quit box while it is still opening or
    // closing.
    for (int presses = 0; presses < 4; ++presses) {
        pressBack();
    }
    EXPECT_EQ(settle(), onTitle);
    EXPECT_EQ(choose("mainSettingButtonEn.png").page, PAGE_SETTING) << "hurried presses must leave the menu working";
    back();
    EXPECT_FALSE(runtime().isQuitting());

    back();
    choose("YES");
    EXPECT_TRUE(runtime().isQuitting());
}

TEST_F(Title, TheVideoGemComesOnceInTenMinutes) {
    constexpr std::time_t noon = 1'800'000'000;
    standIns().setDeviceTime(noon);
    goToTitle();
    const int gems = game().getGem();
    press("freeFlag.png");
    // The second press comes before the first has been dealt with, and must bring neither another
    // video nor another gem.
    press("freeFlag.png");
    wait(1);
    EXPECT_EQ(standIns().requests().videos, 1);
    EXPECT_EQ(game().getGem(), gems + 1);

    // 600 seconds have to pass, so after 599 the countdown reads 00:01 and the button works again
    // one second later.
    standIns().setDeviceTime(noon + 599);
    wait(1);
    EXPECT_TRUE(sees("00:01"));
    standIns().setDeviceTime(noon + 600);
    wait(1);
    press("freeFlag.png");
    EXPECT_EQ(standIns().requests().videos, 2);
}

TEST_F(Title, EachMarketHasItsOwnButtons) {
    struct Case {
        MarketId market;
        std::size_t buttons;
        const char* shown;
        const char* absent;
    };
    const std::vector<Case> cases{
        {MarketId::GooglePlayFree, 6, "freeFlag.png", "mainInviteButton.png"},
        {MarketId::MacAppStore, 5, "CLICK HERE OR PRESS ENTER", "freeFlag.png"},
        {MarketId::AndroidTv, 4, "CLICK HERE TO PLAY", "mainReviewButtonEn.png"},
        {MarketId::Ouya, 4, "touchHereEn.png", "mainReviewButtonEn.png"},
        {MarketId::NoPurchases, 3, "mainShopButtonEn.png", "mainFacebookButton.png"},
        {MarketId::SamsungApps, 8, "mainInviteButton.png", "freeFlag.png"},
    };
    goToTitle();
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.market));
        game().marketId = row.market;
        // The title is built again after the market is set, so that its buttons are those of this
        // row.
        scenes().replace(TitleScene::scene());
        step();
        // The node tagged 789 is the one whose children are counted as buttons, so anything added
        // to it changes the numbers in the table.
        EXPECT_EQ(game().titleLayer->childByTag(789)->children().size(), row.buttons);
        EXPECT_TRUE(sees(row.shown));
        EXPECT_FALSE(sees(row.absent));
        wait(1);
    }
}

TEST_F(Title, TheListsOfEachMarketHaveTheirOwnControls) {
    struct Case {
        MarketId market;
        int arrows;
        bool gamesButton;
    };
    const std::vector<Case> cases{
        {MarketId::GooglePlayFree, 0, true}, {MarketId::GooglePlayPaid, 0, false}, {MarketId::Daduzi, 2, true},
        {MarketId::Ouya, 2, true},           {MarketId::AndroidTv, 2, true},
    };
    goToTitle();
    // The arrows only keep count: a press leaves every picture where it was.
    const auto pressingArrowsMovesNothing = [this](const char* watched) {
        // The box is compared before and after three presses, which also catches a movement that
        // starts only after the first.
        const Rect before = findOnScreen(watched)->box;
        for (int presses = 0; presses < 3; ++presses) {
            choose("scrollButton.png");
        }
        return findOnScreen(watched)->box == before;
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.market));
        // The title is not rebuilt here. Both lists are opened after the change and must follow
        // the new market.
        game().marketId = row.market;

        ASSERT_EQ(tapAt(startBand), onThemeList);
        EXPECT_EQ(countOf("scrollButton.png"), row.arrows);
        if (row.arrows > 0) {
            EXPECT_TRUE(pressingArrowsMovesNothing("themeButton0.png"));
            // An arrow lies over the list, and pressing it must not open a theme as well.
            EXPECT_EQ(place(), onThemeList);
        }
        ASSERT_EQ(back(), onTitle);

        ASSERT_EQ(choose("mainAchievementButtonEn.png").page, PAGE_ACHIEVEMENT);
        EXPECT_EQ(countOf("scrollButton.png"), row.arrows);
        for (const Seen& arrow : visibleNodes()) {
            // An arrow counts as whole when its visible part equals its full box. Nodes that are
            // not arrows pass untested.
            EXPECT_TRUE(!arrow.isCalled("scrollButton.png") || arrow.shown == arrow.box) << "an arrow past the edge";
        }
        EXPECT_EQ(sees("games_controller.png"), row.gamesButton);
        if (row.arrows > 0) {
            EXPECT_TRUE(pressingArrowsMovesNothing("Beast Hunter"));
        }
        ASSERT_EQ(back(), onTitle);
    }
}

TEST_F(Title, TheRabbitTurnsAtBothEdges) {
    goToTitle();
    // Both start at the opposite extreme, so the first sample replaces them.
    float leftmost = windowSize().width;
    float rightmost = 0;
    // One sample a second for a minute. The rabbit must be found on screen each time, so one that
    // ran out past an edge fails here and not only in the limits below.
    for (int second = 0; second < 60; ++second) {
        wait(1);
        const auto rabbit = findOnScreen("pervertRabbitJump.png");
        ASSERT_TRUE(rabbit);
        leftmost = std::min(leftmost, rabbit->box.centre().x);
        rightmost = std::max(rightmost, rabbit->box.centre().x);
    }
    EXPECT_LT(leftmost, 81);
    EXPECT_GT(rightmost, 900);
}

} // namespace
} // namespace quorvane
