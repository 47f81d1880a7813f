/*
 * Checks which stages, HELL stages and themes are open for a given progress, and what a tap on a
 * closed one says. showList() writes the progress into a restarted game and pushes the stage list
 * directly, without going through the title. Each table row is thus independent of the one before
 * it.
 */
#include "frontend/FrontendTest.h"

#include "frontend/StageSelectScene.h"
#include "frontend/Unlocking.h"

namespace quorvane {
namespace {

constexpr const char* lockedNotice = "Clear previous stages.";
constexpr const char* hellNotice = "Collect all stars to enter HELL. But you can still continue to next theme.";

class Unlocking : public FrontendTest {
protected:
    /// The stars fill the stages from the first on.
    void showList(int theme, int lastCleared, int stars) {
        restart();
        store().setInt(saved::lastClearedKey(theme), lastCleared);
        for (int stage = 0; stage < stagesPerTheme; ++stage) {
            // Hands out the stars three at a time: 8 become 3, 3 and 2, and the remaining stages
            // get 0.
            store().setInt(saved::bestStarsKey(theme, stage), std::clamp(stars - stage * starsPerStage, 0, 3));
        }
        step();
        // The theme list would normally set the theme and the page. It is bypassed here, so both
        // are set by hand before the push.
        game().currentTheme = theme;
        game().setPage(PAGE_STAGES);
        scenes().push(game().getStageSelectScene(theme, true));
        step();
    }

    // The buttons are tagged with the stage index from zero, so 0 taps "1 - 1".
    Place tapStage(int stage) { return tapAt(game().stageSelectLayer->childByTag(stage)->position()); }
};

TEST_F(Unlocking, ProgressOpensStagesHellAndTheNextTheme) {
    // A lastCleared of -1 means that nothing is cleared. The open stages are always two more than
    // that index: the cleared ones and the next, so 3 gives 5. With 8 the HELL stage is counted
    // too, even while its stars are missing.
    struct Case {
        int theme, lastCleared, stars;
        int openStages;
        bool hellOpen, nextThemeOpen;
        std::vector<const char*> shown, absent;
    };
    const std::vector<Case> cases{
        {0, -1, 0, 1, false, false, {"1 - 1", "HELL", "0/27"}, {"1 - 2", "BOSS"}},
        {1, -1, 0, 1, false, false, {"2 - 1", "BOSS"}, {"2 - 9"}},
        {2, 3, 8, 5, false, false, {"3 - 5", "8/27"}, {"3 - 6"}},
        {2, 7, 27, 9, false, false, {"3 - 9", "HELL"}, {}},
        {3, 8, 26, 10, false, true, {"BOSS", "HELL", "26/27"}, {"4 - 10"}},
        {3, 8, 27, 10, true, true, {"BOSS", "4 - 10"}, {"HELL"}},
        {6, 8, 26, 10, false, true, {"7 - 9", "HELL"}, {"BOSS"}},
        {6, 8, 27, 10, true, true, {"BOSS"}, {"HELL", "7 - 10"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(formatText("theme %d, last %d, %d stars", row.theme, row.lastCleared, row.stars));
        showList(row.theme, row.lastCleared, row.stars);
        EXPECT_EQ(countOf("clearedStageBackground.png"), row.openStages);
        EXPECT_EQ(StageSelectScene::isHellOpen(), row.hellOpen);
        // For theme 6 this asks about index 7, one past the last theme, which still has to answer
        // true once the ninth stage is cleared.
        EXPECT_EQ(isThemeOpen(row.theme + 1), row.nextThemeOpen);
        // While HELL is closed, one star picture more than the earned ones is expected: 8 stars
        // give 9 pictures, but 27 with HELL open give 27.
        EXPECT_EQ(countOf("yellowStar.png"), row.stars + (row.hellOpen ? 0 : 1));
        for (const char* label : row.shown) {
            EXPECT_TRUE(sees(label)) << label;
        }
        for (const char* label : row.absent) {
            EXPECT_FALSE(sees(label)) << label;
        }
    }
}

TEST_F(Unlocking, AClosedStageIsRefusedWithTheReason) {
    struct Case {
        int lastCleared, stars, stage;
        bool developerMode;
        const char* refusal;
    };
    // The missing stage is reported before the missing stars: with all 27 stars but the ninth
    // stage uncleared, HELL gives the locked notice. One star short with everything cleared gives
    // the HELL notice, and developer mode opens it with no progress at all.
    const std::vector<Case> cases{
        {3, 0, 4, false, nullptr},     {3, 0, 5, false, lockedNotice}, {7, 27, 9, false, lockedNotice},
        {8, 26, 9, false, hellNotice}, {8, 27, 9, false, nullptr},     {-1, 0, 9, true, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(formatText("last %d, %d stars, stage %d", row.lastCleared, row.stars, row.stage));
        showList(0, row.lastCleared, row.stars);
        // File names count from one, so stage 4 needs VNStage1_5.tmx.
        scratch.write(formatText("VNStage1_%d.tmx", row.stage + 1), bareStage.toTmx());
        game().developerMode = row.developerMode;
        // A key still held when the stage is chosen must not carry over into it.
        game().keyStates.right = true;

        EXPECT_EQ(tapStage(row.stage).page, row.refusal ? PAGE_STAGES : PAGE_STAGE);
        if (row.refusal) {
            EXPECT_TRUE(sees(row.refusal));
        } else {
            EXPECT_EQ(game().currentStage, row.stage);
            EXPECT_FALSE(game().keyStates.right);
        }
    }
}

} // namespace
} // namespace quorvane
