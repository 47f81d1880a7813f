/*
 * Plays short stages through to their outcome and checks what they leave in the saved records, the
 * tile layers and the log. Maps are built so that holding a direction is enough: walls stop the
 * hero where he is wanted. The saved records persist from run to run within a test, so the table
 * of cleared stages has to be read from top to bottom.
 */
#include "core/SavedKeys.h"
#include "support/StageTest.h"

namespace quorvane {
namespace {

class StagePlayTest : public StageTest {
protected:
    // The wall added to the row stops him beyond the door. A hundred frames of running are more
    // than the row needs, and the idle ones after them leave time for the stage to finish.
    void runThrough(const std::string& row, int number) {
        play({{"", "", "", row + "#", std::string(12, '#'), std::string(12, '#')}}, 1, number);
        hold({.right = true}, 100);
        hold({}, 130);
    }

    // Reads columns 6 to 8 of the top three rows, row by row, so "#..#..#.." is an upright door in
    // column 6.
    std::string solidCells() {
        std::string cells;
        for (int y = 0; y < 3; ++y) {
            for (int x = 6; x < 9; ++x) {
                cells += stage().stageTiles->gidAt(x, y) != 0 ? '#' : '.';
            }
        }
        return cells;
    }
};

TEST_F(StagePlayTest, DoorNeedsTheKey) {
    runThrough(" P *  D ", 0);
    EXPECT_FALSE(stage().stageOver);
    // Without the key he passes the door and nothing is saved, not even a zero.
    EXPECT_FALSE(store().find("LCST1") || store().find("T1S0C"));
}

TEST_F(StagePlayTest, ClearingRaisesTheRecordsAndNeverLowersThem) {
    struct Run {
        const char* row;
        int number;
        int best;
        int total;
        int furthest;
        int gemsWon;
    };
    // The total counts the best result of each stage: improving stage 4 from 2 to 3 stars makes it
    // 3, not 5, and one star on stage 3 makes it 4. The gem comes only the first time all three
    // stars are reached, and clearing stage 3 later leaves the furthest stage at 4.
    const Run runs[] = {
        {" P **K  D ", 4, 2, 2, 4, 0}, {" P ***K D ", 4, 3, 3, 4, 1}, {" P ***K D ", 4, 3, 3, 4, 0},
        {" P *K   D ", 4, 3, 3, 4, 0}, {" P *K   D ", 3, 1, 4, 4, 0},
    };
    // Launches the game first, since the loop reads the gems before its first stage starts.
    driver().host();
    for (const Run& run : runs) {
        const int gems = game().getGem();
        runThrough(run.row, run.number);
        EXPECT_TRUE(stage().stageOver && !game().stageRunning && game().lastPushedLayer);
        EXPECT_EQ(saved::bestStars(1, run.number), run.best);
        EXPECT_EQ(store().getInt("Tt_SC", 0), run.total);
        EXPECT_EQ(saved::lastClearedStage(1), run.furthest);
        EXPECT_EQ(game().getGem() - gems, run.gemsWon);
    }
    EXPECT_EQ(store().getInt("BK", 0), 1);
}

TEST_F(StagePlayTest, SwitchTogglesEachShapeOfDoor) {
    struct Case {
        int number;
        bool open;
        const char* closedCells;
    };
    for (const Case& c : {Case{1, false, "#..#..#.."}, Case{2, true, "###......"}, Case{3, false, "#########"}}) {
        // The wall behind the switch keeps him standing on it, away from the door in columns 6 to
        // 8. The state must not flip back while he stays there.
        playSettled({.rows = {"", "", formatText(" P %d#", c.number), "#########", "#########"},
                     .doors = {{c.number, 6, 0, c.open}}});
        EXPECT_EQ(solidCells(), c.open ? "........." : c.closedCells);
        hold({.right = true}, 60);
        EXPECT_EQ(solidCells(), c.open ? c.closedCells : ".........");
        EXPECT_EQ(stage().doorBatch->children().front()->opacity(), c.open ? 255 : 0);
    }
}

TEST_F(StagePlayTest, SignSpeaksOnceForEachVisit) {
    // The percent sign in the text must reach the log and the screen as it is, without being read
    // as a format.
    playSettled({{"", "# P  s#", "#######", "#######"}, {{'s', {{"Sign", "100%s true"}}}}});
    for (int visit = 1; visit <= 2; ++visit) {
        hold({.right = true}, 60);
        // He stands at the sign for many frames of a visit, yet the count rises by one; walking
        // away makes it ready again.
        EXPECT_EQ(logged("encountered: 100%s true"), visit);
        EXPECT_TRUE(sees("100%s true"));
        hold({.left = true}, 60);
    }
}

TEST_F(StagePlayTest, PauseHoldsTheActorsButNotTheTraps) {
    play({{"", "", "", " P             w   l", "####################", "####################"},
          {{'w', enemy("Wolf")}, {'l', {{"Trap", "Laser1"}}}}});
    stage().pauseLayer();
    const Vec2 wolf = stage().walkers[0].position();
    // The checks fall at frames 28, 32, 88, 92 and 152, just around the changes at about 30, 90
    // and 150. Settling first would shift them, so the map is started with play.
    for (const auto& [frames, active] : {std::pair{28, false}, {4, true}, {56, true}, {4, false}, {60, true}}) {
        step(frames);
        EXPECT_EQ(stage().traps[0].active, active);
    }
    EXPECT_EQ(stage().walkers[0].position(), wolf);
    stage().resumeLayer();
    step();
    EXPECT_NE(stage().walkers[0].position(), wolf);
}

TEST_F(StagePlayTest, UncalledOperationsStillWork) {
    playSettled({{"", "#P", "###", "###"}});
    const auto tiles = stage().getAllSurroundingTilesAtPosition({8, 40}, *stage().stageTiles);
    // The nine tiles run row by row around the cell at column 0, row 1. Index 4 is that cell, 3
    // lies off the map and reads as empty, and 8 is in row 2.
    EXPECT_TRUE(tiles[3].gid == 0 && tiles[4].type == TileType::Block && tiles[5].gid == 0 && tiles[8].y == 2);
    EXPECT_EQ(game().getGridLayer()->children().size(), 1);

    hold({.left = true}, 1);
    stage().refreshPlayerInfo(CostumeIndex::Mithril, WeaponKind::FlameGun);
    // The step to the left had turned him round; the refresh makes him face right again.
    EXPECT_TRUE(hero().speed == 110 && hero().weapon == WeaponKind::FlameGun && !hero().isFlippedX());

    const int flags = game().getFlag();
    const int gems = game().getGem();
    // The two steps of the result are told apart: the first adds the flag, and only the second
    // adds the gem for full stars and brings up the layer.
    stage().starCount = starsPerStage;
    stage().onUpdateResultComplete();
    EXPECT_EQ(game().getFlag(), flags + 1);
    EXPECT_FALSE(game().lastPushedLayer);
    stage().onUpdateUserComplete();
    EXPECT_EQ(game().getGem(), gems + 1);
    EXPECT_TRUE(game().lastPushedLayer);
}

} // namespace
} // namespace quorvane
