/*
 * Plays a bare stage and goes through the popups that can interrupt or end it: pause, the offer to
 * continue, game over, stage clear and the review request. The fixture's helpers bring a popup up,
 * the tests press its buttons by picture or label, and the outcome is read from the current page,
 * the depth of the scene stack, the gems and the store. Several tests press twice or hold a finger
 * across a change, because a popup may act on one answer only.
 */
#include "ui/PopupStack.h"
#include "ui/UiTest.h"
#include "ui/popups/StageClearLayer.h"

namespace quorvane {
namespace {

// Scenes on the stack while a stage is on top: title 1, themes 2, stage list 3, stage 4.
constexpr int stageDepth = 4;

class StagePopupsTest : public UiTest {
protected:
    void pause() { pressAndSettle("pauseButton.png"); }

    // The wait gives the offer to continue time to appear, so that callers can press its buttons
    // straight away.
    void die() {
        stage().gameOver();
        wait(2.7f);
    }

    void giveUp() {
        die();
        pressAndSettle("yellowCloseButton.png");
    }

    // Puts the clear popup up directly, without the hero reaching an exit. Play is stopped by hand
    // first, and the result is shown only after the layer has been pushed.
    void showResult(int stars) {
        game().stageRunning = false;
        const auto popup = StageClearLayer::create();
        game().pushLayer(&hud(), popup);
        popup->showResult(stars);
    }

    // Clears with 0 stars, whose buttons appear after about 0.41 seconds, so waiting 1 second is
    // enough. Both numbers count from 0.
    void clearAndGoOn(int theme, int number) {
        playBareStage(theme, number);
        showResult(0);
        wait(1);
        pressAndSettle("nextStageButtonEn.png");
    }

    static std::pair<PageId, int> whereabouts() { return {game().getPage(), scenes().depth()}; }
};

TEST_F(StagePopupsTest, PausingHoldsPlaySavesCoinsAndLetsGoOfThePad) {
    playBareStage();
    game().addCoin(5);
    // This finger is never lifted: pausing itself has to clear the key states. After resuming, a
    // second finger must work normally.
    driver().touch(TouchPhase::Began, 1, placeOf("leftRight.png"));
    pause();
    EXPECT_EQ(game().getPage(), PAGE_PAUSE);
    // The store holds the coin count negated, so 5 coins read back as -5.
    EXPECT_EQ(store().getInt("CCnt", 0), -5);
    EXPECT_FALSE(game().stageRunning || stage().isTicking());
    EXPECT_EQ(game().keyStates, KeyStates{});

    press("resumeButtonEn.png");
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
    EXPECT_TRUE(game().stageRunning && stage().isTicking());
    driver().touch(TouchPhase::Began, 2, placeOf("aButton.png"));
    EXPECT_TRUE(game().keyStates.fire);
}

TEST_F(StagePopupsTest, TheBackKeyPausesAndResumesButOnlyDuringPlay) {
    playBareStage();
    pressBack();
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
    // Two presses without a settle() between them must leave exactly one pause popup.
    pressBack();
    settle();
    EXPECT_EQ(countOf("resumeButtonEn.png"), 1);
    pressBack();
    settle();
    EXPECT_EQ(game().getPage(), PAGE_STAGE);

    pressBack();
    // Once the game is over, neither the pause button nor the back key may move the game off this
    // page.
    stage().gameOver();
    pause();
    pressBack();
    settle();
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
}

TEST_F(StagePopupsTest, EveryWayOutLandsOnItsScreen) {
    const struct {
        bool lost;
        const char* button;
        // Page and depth are compared together, since the page alone would not show a scene left
        // on the stack. RESTART, for instance, must end at depth 4 and not put a second stage on
        // top at 5.
        std::pair<PageId, int> destination;
    } cases[] = {
        {false, "restartButtonEn.png", {PAGE_STAGES, 3}}, {false, "goToStageSelectionButtonEn.png", {PAGE_THEMES, 2}},
        {true, "RESTART", {PAGE_STAGE, stageDepth}},      {true, "goToStageSelectionButtonEn.png", {PAGE_THEMES, 2}},
        {true, "homeButtonEn.png", {PAGE_TITLE, 1}},
    };
    for (const auto& [lost, button, destination] : cases) {
        playBareStage();
        lost ? giveUp() : pause();
        pressAndSettle(button);
        EXPECT_EQ(whereabouts(), destination) << button;
        EXPECT_FALSE(sees(button));
    }
}

TEST_F(StagePopupsTest, RestartingAStageThatNoLongerLoadsLeavesAWorkingStageList) {
    playBareStage();
    giveUp();
    // Theme 1 and number 1 count from 0, hence 2_2 in the name. The cut-off tag makes the map
    // unreadable just before the restart loads it.
    scratch.write("VNStage2_2.tmx", "<map");
    pressAndSettle("RESTART");
    EXPECT_TRUE(takeError("VNStage2_2.tmx"));
    EXPECT_EQ(whereabouts(), std::pair(PAGE_STAGES, 3));
    pressBack();
    EXPECT_EQ(whereabouts(), std::pair(PAGE_THEMES, 2));
}

TEST_F(StagePopupsTest, TheContinueOfferTakesOneAnswer) {
    playBareStage();
    // Reviving costs 2 gems. The second press and the close must both be ignored, so 4 gems become
    // 2 and not 0.
    game().addGem(4);
    die();
    press("reviveButtonEn.png");
    press("reviveButtonEn.png");
    pressAndSettle("yellowCloseButton.png");
    EXPECT_EQ(game().getGem(), 2);
    EXPECT_TRUE(game().stageRunning);
    EXPECT_FALSE(hasPopup(hud()));

    die();
    // The position is taken while the button is on screen, because the second tap goes to the same
    // place after the popup has been answered.
    const Vec2 close = placeOf("yellowCloseButton.png");
    driver().touch(TouchPhase::Began, 1, placeOf("reviveButtonEn.png"));
    driver().tap(close);
    driver().touch(TouchPhase::Ended, 1, placeOf("reviveButtonEn.png"));
    driver().tap(close);
    settle();
    EXPECT_EQ(game().getGem(), 2);
    EXPECT_EQ(countOf("gameOverBackground.png"), 1);
}

TEST_F(StagePopupsTest, TooFewGemsLeadToTheStoreAndBack) {
    playBareStage();
    game().addGem(1);
    die();
    pressAndSettle("reviveButtonEn.png");
    pressAndSettle("OK");
    EXPECT_EQ(game().getPage(), PAGE_GEM);
    pressBack();
    settle();
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
    EXPECT_EQ(game().getGem(), 1);

    // One gem was too few; the offer is still standing after the trip to the store, and the second
    // gem makes up the price of 2.
    game().addGem(1);
    pressAndSettle("reviveButtonEn.png");
    EXPECT_EQ(game().getGem(), 0);
    EXPECT_TRUE(game().stageRunning);
}

TEST_F(StagePopupsTest, AVideoRevivesOnceAndOnlyWhileTheOfferStands) {
    playBareStage();
    // Holds back the video's answer until answer() is called, so the test decides what happens in
    // between.
    standIns().hold();
    die();
    press("heartVideo.png");
    standIns().answer(StandIns::Answer::Ok);
    settle();
    EXPECT_TRUE(game().stageRunning);
    die();
    EXPECT_FALSE(sees("heartVideo.png"));

    playBareStage();
    die();
    press("heartVideo.png");
    // The offer is closed before the answer arrives, so the late Ok must not revive the hero.
    press("yellowCloseButton.png");
    standIns().answer(StandIns::Answer::Ok);
    settle();
    EXPECT_FALSE(game().stageRunning);
    EXPECT_TRUE(sees("gameOverBackground.png"));
}

TEST_F(StagePopupsTest, StarsComeWithTheirJingleBeforeTheButtons) {
    const struct {
        int stars;
        float buttonSeconds;
        std::vector<std::string> jingle;
    } cases[] = {
        {0, 0.41f, {}}, {1, 0.91f, {"success1.wav"}}, {2, 1.32f, {"success2.wav"}}, {3, 2.02f, {"success3.wav"}}};
    for (const auto& [stars, buttonSeconds, jingle] : cases) {
        playBareStage();
        sounds.clear();
        showResult(stars);
        // Looks 0.05 seconds before and after the expected moment: for 3 stars at 1.97 and 2.07
        // seconds.
        wait(buttonSeconds - 0.05f);
        EXPECT_FALSE(sees("nextStageButtonEn.png")) << stars;
        wait(0.1f);
        EXPECT_TRUE(sees("nextStageButtonEn.png")) << stars;
        EXPECT_EQ(sounds, jingle);
        settle();
        EXPECT_NEAR(distance(placeOf("successBackgroundEn.png"), windowSize().centre()), 0, 0.01f);
    }
}

TEST_F(StagePopupsTest, TheNextButtonLeadsToTheNextStageTheNextThemeOrTheEnding) {
    // Keeps the review request away, which would otherwise come up at the second of the three
    // clears below.
    store().setInt("ReviewPlease", 0);
    clearAndGoOn(1, 7);
    EXPECT_EQ(whereabouts(), std::pair(PAGE_STAGES, 3));
    EXPECT_EQ(game().currentStage, 8);
    clearAndGoOn(1, 9);
    EXPECT_EQ(whereabouts(), std::pair(PAGE_THEMES, 2));
    EXPECT_EQ(game().currentTheme, 2);
    clearAndGoOn(6, 9);
    // The ending is a scene on top of the stage and leaves the page unchanged, hence depth 5.
    EXPECT_EQ(whereabouts(), std::pair(PAGE_STAGE, stageDepth + 1));
}

TEST_F(StagePopupsTest, TheNextButtonSetsTheStageListsPageInDeveloperModeToo) {
    step();
    game().developerMode = true;
    clearAndGoOn(1, 1);
    EXPECT_EQ(whereabouts(), std::pair(PAGE_STAGES, 3));
}

TEST_F(StagePopupsTest, TheSecondClearAsksForAReviewOnce) {
    for (const auto& [answer, coins] : {std::pair{"yellowCloseButton.png", 0}, std::pair{"OK", 500}}) {
        restart();
        clearAndGoOn(1, 1);
        EXPECT_EQ(game().getPage(), PAGE_STAGES);
        clearAndGoOn(1, 1);
        EXPECT_EQ(game().getPage(), PAGE_STAGE);
        pressAndSettle(answer);
        EXPECT_EQ(store().getInt("CCnt", 0), -coins);
        // The first pass checks that the answer led on to the stage list; the two further clears
        // must then pass without another request.
        for (int clears = 0; clears < 2; ++clears) {
            EXPECT_EQ(whereabouts(), std::pair(PAGE_STAGES, 3));
            clearAndGoOn(1, 1);
        }
        EXPECT_EQ(game().getPage(), PAGE_STAGES);
    }
}

} // namespace
} // namespace quorvane
