/*
 * Follows whole routes through the game: from the title through the theme and stage lists into a
 * stage, out again after a win, a loss or a pause, and past the credits to a new title. The
 * fixture ends stages by showing their closing layers instead of playing them. The tests then
 * check the page and the scene depth, and whether the lists have caught up with progress recorded
 * in the meantime.
 */
#include "frontend/FrontendTest.h"

#include "engine/scene/Input.h"
#include "frontend/Unlocking.h"

#include <functional>

namespace quorvane {
namespace {

class Journey : public FrontendTest {
protected:
    /// What the exit door does.
    void clearStage(int stars) {
        // The progress is recorded and flushed before the layer appears, so whatever is chosen on
        // that layer already finds it. The wait lets the layer finish before a button is pressed.
        saved::recordStars(game().currentTheme, game().currentStage, stars);
        saved::recordStageCleared(game().currentTheme, game().currentStage);
        game().flush();
        stage().showStageClearLayer(false);
        wait(3);
    }

    void loseStage() {
        stage().showGameOverLayer();
        settle();
        choose("yellowCloseButton.png");
        wait(1);
    }

    // A failed ASSERT_EQ leaves only this helper, and the calling test runs on. Just the page is
    // compared, because the route after the credits starts from a title at depth 5 instead of 1.
    void openFirstStageList() {
        ASSERT_EQ(tapAt(startBand).page, PAGE_THEMES);
        ASSERT_EQ(tapAt(windowSize().centre()).page, PAGE_STAGES);
    }
};

TEST_F(Journey, ANewPlayerClearsTheFirstStageAndFindsItSaved) {
    keepSave();
    goToTitle();
    ASSERT_EQ(place(), onTitle);
    ASSERT_EQ(tapAt(startBand), onThemeList);
    ASSERT_EQ(tapAt(windowSize().centre()), onStageList);
    EXPECT_FALSE(sees("1 - 2"));

    ASSERT_EQ(choose("1 - 1"), inStage);
    EXPECT_TRUE(sees("kingFace.png"));
    // The place is already inStage while the story is shown, so only the stage layer tells when
    // the stage itself has begun.
    ASSERT_TRUE(tapUntil([] { return game().getCurrentStageLayer() != nullptr; }));
    ASSERT_EQ(settle(), inStage);

    clearStage(2);
    ASSERT_EQ(choose("nextStageButtonEn.png"), onStageList);
    EXPECT_TRUE(sees("1 - 2"));
    EXPECT_EQ(back(), onThemeList);
    EXPECT_EQ(back(), onTitle);

    restart();
    goToTitle();
    ASSERT_EQ(back(), onTitle) << "the second run opens with the starter offer";
    openFirstStageList();
    EXPECT_TRUE(sees("1 - 2"));
    // Two stars from clearStage(2), out of nine stages with three stars each.
    EXPECT_TRUE(sees("2/27"));
}

TEST_F(Journey, TheThemeListIsDraggedOrWheeledAndALockedThemeIgnoresTaps) {
    // Stages count from zero, so index 8 is the ninth. Clearing it opens the second theme, whose
    // list is expected at the end.
    saved::recordStageCleared(0, 8);
    goToTitle();
    tapAt(startBand);

    // The drag begins and ends on the list, and its release must not be taken for a tap on a
    // theme.
    drag({800, 300}, {500, 300});
    EXPECT_EQ(settle(), onThemeList);
    runtime().input().turnWheel(windowSize().centre(), -1000);
    wait(1);
    ASSERT_TRUE(sees("themeButton2.png"));
    EXPECT_EQ(choose("lock.png"), onThemeList);

    runtime().input().turnWheel(windowSize().centre(), 1000);
    wait(1);
    ASSERT_EQ(tapAt({900, 300}), onStageList);
    EXPECT_TRUE(sees("2 - 1"));
}

TEST_F(Journey, TheThemeListShowsWhatWasOpenedWhileItLayBeneath) {
    goToTitle();
    openFirstStageList();
    choose("1 - 1");
    ASSERT_EQ(choose("SKIP"), inStage);
    // Written while the stage covers the theme list, so the list has to take up the change when it
    // comes back to the front. Two open themes out of seven give two star boards and five locks.
    saved::recordStageCleared(0, 8);
    saved::recordStars(0, 0, 3);

    loseStage();
    ASSERT_EQ(choose("goToStageSelectionButtonEn.png"), onThemeList);
    EXPECT_EQ(countOf("themeStarBoard.png"), 2);
    EXPECT_EQ(countOf("lock.png"), 5);
}

TEST_F(Journey, EveryWayFromAStageToTheThemeListShowsTheNewProgress) {
    struct Exit {
        const char* name;
        int stage;
        std::function<void()> leave;
    };
    const std::vector<Exit> exits{
        {"pause", 4,
         [this] {
             saved::recordStageCleared(0, 8);
             choose("pauseButton.png");
             choose("goToStageSelectionButtonEn.png");
         }},
        {"game over", 4,
         [this] {
             saved::recordStageCleared(0, 8);
             loseStage();
             choose("goToStageSelectionButtonEn.png");
         }},
        {"the HELL stage cleared", hellStage,
         [this] {
             clearStage(3);
             choose("nextStageButtonEn.png");
         }},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        restart();
        store().setBool(saved::starterPackPurchased, true);
        // Index 7 is one short of opening the second theme. Each way out then records the missing
        // stage itself, so the open theme can only come from progress made after this point.
        saved::recordStageCleared(0, 7);
        play(bareStage, 0, exit.stage);
        settle();
        exit.leave();
        ASSERT_EQ(settle(), onThemeList);
        EXPECT_EQ(countOf("themeStarBoard.png"), 2);
        EXPECT_EQ(countOf("lock.png"), 5);
    }
}

TEST_F(Journey, TheTitleStartsAgainAfterALostStage) {
    goToTitle();
    openFirstStageList();
    choose("1 - 1");
    choose("SKIP");
    loseStage();
    ASSERT_EQ(choose("homeButtonEn.png"), onTitle);
    EXPECT_EQ(tapAt(startBand), onThemeList);
}

TEST_F(Journey, AStageThatCannotBeLoadedLeavesThePlayerOnTheStageList) {
    // The cut-off map cannot be parsed. "1 - 4" fails as soon as it is chosen, while "1 - 1" shows
    // its story first and fails only after SKIP. Both must end on the stage list.
    for (const char* file : {"VNStage1_1_En.tmx", "VNStage1_4.tmx"}) {
        scratch.write(file, "<map");
    }
    // Index 2 is the third stage, which makes "1 - 4" the last open one.
    saved::recordStageCleared(0, 2);
    goToTitle();
    openFirstStageList();

    EXPECT_EQ(choose("1 - 4"), onStageList);
    EXPECT_TRUE(takeError("VNStage1_4"));
    ASSERT_EQ(choose("1 - 1"), inStage);
    EXPECT_EQ(choose("SKIP"), onStageList);
    EXPECT_TRUE(takeError("VNStage1_1"));
    EXPECT_EQ(back(), onThemeList);
}

TEST_F(Journey, TheLastStageLeadsThroughTheCreditsToATitleThatWorks) {
    store().setBool(saved::starterPackPurchased, true);
    play(bareStage, 6, 9);
    clearStage(3);
    ASSERT_EQ(choose("nextStageButtonEn.png"), (Place{PAGE_STAGE, 5}));
    ASSERT_TRUE(tapUntil([] { return sees("creditImage.png"); }));
    wait(52);
    EXPECT_TRUE(sees("To be continued"));
    wait(1);

    // The new title takes the place of the credits at depth 5 and does not return to the one at
    // the bottom. The theme list is therefore at 6, the stage list at 7 and a stage at 8, and the
    // home button must lead back to 5.
    constexpr Place onNewTitle{PAGE_TITLE, 5};
    ASSERT_EQ(settle(), onNewTitle);
    EXPECT_EQ(choose("mainShopButtonEn.png"), (Place{PAGE_SHOP, 6}));
    EXPECT_EQ(back(), onNewTitle);
    EXPECT_EQ(choose("mainSettingButtonEn.png").page, PAGE_SETTING);
    EXPECT_EQ(back(), onNewTitle);
    EXPECT_EQ(back().page, PAGE_QUIT);
    EXPECT_EQ(back(), onNewTitle);

    openFirstStageList();
    choose("1 - 1");
    ASSERT_EQ(choose("SKIP"), (Place{PAGE_STAGE, 8}));
    loseStage();
    EXPECT_EQ(choose("homeButtonEn.png"), onNewTitle);
    EXPECT_EQ(tapAt(startBand), (Place{PAGE_THEMES, 6}));
}

} // namespace
} // namespace quorvane
