/*
 * Checks how the hero, enemies, coins and shots meet the tiles of small maps drawn as text. A cell
 * is 16 units wide, rows are written from the top down while y grows upwards, so the expected
 * positions can be worked out from the drawing. Some tests call a collision routine directly with
 * a chosen position and velocity; the others step the stage and look at where things end up.
 */
#include "support/StageTest.h"

namespace quorvane {
namespace {

class CollisionTest : public StageTest {
protected:
    // A heading of 180 flies left and 0 flies right. The shot goes into the entity batch as well
    // as the stage's list, so the reference outlives the local pointer.
    Droppable& addShot(Vec2 position, int heading) {
        auto shot = Droppable::createMisslie("greenBall.png", EntityKind::Projectile, 1, heading, 250);
        stage().others.add(*stage().entityBatch->addChildAt(shot, position));
        return *shot;
    }
};

TEST_F(CollisionTest, NeighboursComeInResolutionOrder) {
    play({{"###", "###", "###"}});
    const auto cellsAround = [&](Vec2 point, float rise) {
        hero().velocity.y = rise;
        std::string cells;
        for (const TileInfo& tile : stage().getSurroundingTilesAtPosition(point, *stage().stageTiles, hero())) {
            // Column and row, the row counted from the top; a cell outside the map shows as
            // dashes.
            cells += tile.gid != 0 ? formatText("%d%d ", tile.x, tile.y) : "-- ";
        }
        return cells;
    };
    // The point lies in cell 11, which is not listed itself. Below, above, left and right come
    // first, then the corners: upper ones first at rest, lower ones first as soon as the hero
    // rises.
    EXPECT_EQ(cellsAround({16, 32}, 0), "12 10 01 21 00 20 02 22 ");
    EXPECT_EQ(cellsAround({16, 32}, 0.01f), "12 10 01 21 02 22 00 20 ");
    EXPECT_EQ(cellsAround({47, 48}, 0), "21 -- 10 -- -- -- 11 -- ");
}

TEST_F(CollisionTest, HeroIsPushedOutOfABlock) {
    // The block spans 32 to 48 on both axes; the hero reaches 7 to each side and 13 up and down.
    play({{"     ", "     ", "  #  ", "     ", "     "}});
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 desired;
        float rise;
        Vec2 ends;
        bool onGround;
    };
    // On the corner that holds, the hero is 5 into the block sideways and 3 deep, and is lifted to
    // 48 + 13 = 61. On the one he slips off he is 3 in sideways and 5 deep, and is pushed left to
    // 32 - 7 = 25.
    const Case cases[] = {
        {"lands", {40, 62}, {40, 58}, -100, {40, 61}, true},
        {"rests", {40, 61}, {40, 61}, 0, {40, 61}, true},
        {"lands on a corner", {30, 62}, {30, 58}, -100, {30, 61}, true},
        {"slips off a corner", {28, 60}, {28, 56}, -100, {25, 56}, false},
        {"bumps his head", {40, 18}, {40, 22}, 100, {40, 18}, false},
        {"bumps it on a corner", {53, 18}, {53, 22}, 100, {53, 18}, false},
        {"meets a wall", {56, 40}, {53, 40}, 0, {55, 40}, false},
        {"rises past a corner", {56, 55}, {53, 57}, 100, {55, 57}, false},
    };
    for (const Case& c : cases) {
        hero().setPosition(c.from);
        hero().desiredPosition = c.desired;
        hero().velocity.y = c.rise;
        stage().checkForAndResolveCollisions(hero());
        EXPECT_EQ(hero().position(), c.ends) << c.name;
        EXPECT_EQ(hero().onGround, c.onGround) << c.name;
    }
}

TEST_F(CollisionTest, PlankHoldsFromAboveUntilTheHeroDropsThrough) {
    playSettled({{"", "", "", "=====", "  P  ", "#####", "#####"}});
    // The plank's top is at 64 and the floor's at 32; the hero's centre stands 13 above either.
    const auto expectStandingOn = [&](float floor) { EXPECT_EQ(hero().position().y, floor + 13); };
    const auto jumpUp = [&] {
        hold({.jump = true}, 1);
        hold({}, 60);
        expectStandingOn(64);
    };
    jumpUp();
    hold({.down = true}, 1);
    hold({}, 40);
    expectStandingOn(32);

    jumpUp();
    // None of these may drop him: 20 down is too short, the second is too slanted and the third
    // goes up. The stroke after the loop, 21 down and 5 across, is enough.
    for (const Vec2 stroke : {Vec2{0, -20}, Vec2{30, -30}, Vec2{0, 50}}) {
        swipe(stroke);
        step(20);
        expectStandingOn(64);
    }
    swipe({5, -21});
    step(40);
    expectStandingOn(32);
}

TEST_F(CollisionTest, PatrolsTurnAtLedgesAndWallsWhileChargersRunOff) {
    play({{"P", "#", "", "", "", "", "", "", "", "", "", "           w #", "        ######", "", ""},
          {{'w', enemy("Wolf")}}});
    Droppable& wolf = stage().walkers[0];
    int turns = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const bool wasFacingLeft = wolf.facingLeft;
        step(1);
        turns += wolf.facingLeft != wasFacingLeft ? 1 : 0;
        // The platform starts at 128, the wall stands at 208 and the ground's top is at 48, so
        // leaving these bounds means the wolf fell or went through the wall.
        ASSERT_TRUE(wolf.position().x > 128 && wolf.position().x < 208 && wolf.position().y > 48);
    }
    EXPECT_GE(turns, 4);

    wolf.moveType = wolf.moveTypeInitial = MoveType::Charge;
    step(240);
    EXPECT_LT(wolf.position().y, 0);
}

TEST_F(CollisionTest, FallingThornBreaksOnABlockButLiesOnAPlank) {
    play({{"", " t      t", "", "", "", "    P", "######====", "######", "######"}, {{'t', enemy("ThornDrop")}}});
    // Sets the thorns off by hand, without waiting for the hero to come near.
    for (Droppable& thorn : stage().walkers) {
        thorn.doActionAfterFindTarget();
    }
    step(60);
    ASSERT_EQ(stage().walkers.size(), 1);
    // Column 8 begins at 128 and lies over the plank; the thorn from column 1 fell on solid blocks
    // and is gone from both lists.
    EXPECT_EQ(stage().walkers[0].position().x, 128);
    EXPECT_EQ(stage().enemies.size(), 1);
}

TEST_F(CollisionTest, SwimmerFollowsTheHeroButStaysInTheWater) {
    play({{"", "        P", "~~~~~  ####", "~f~~~", "~~~~~", "###########"}, {{'f', enemy("Piranha")}}});
    step(300);
    const Vec2 fish = stage().flyers[0].position();
    EXPECT_GT(fish.x, 70);
    // The water is five cells wide and its surface is at 64, so the fish waits at the edge nearest
    // the hero.
    EXPECT_TRUE(fish.x < 80 && fish.y <= 64);
}

TEST_F(CollisionTest, CoinBouncesOnAnyTileAndComesToRest) {
    play({{"", "", ",,,", "###"}});
    const auto coin = Droppable::createCoinOne();
    const float restingY = 32 + coin->size().height / 2;
    // A bounce keeps 0.8 of the sideways speed and returns 0.6 of the fall: 50 and -100 become 40
    // and 60. A fall of 40 would return only 24 and ends at rest instead.
    const std::pair<Vec2, Vec2> cases[] = {{{50, -100}, {40, 60}}, {{50, -40}, {32, 0}}};
    for (const auto& [before, after] : cases) {
        coin->setPosition({24, restingY});
        coin->desiredPosition = {24, restingY - 2};
        coin->velocity = before;
        stage().checkForAndResolveCollisionsForBouncing(*coin);
        EXPECT_EQ(coin->velocity, after);
        EXPECT_EQ(coin->position().y, restingY);
        EXPECT_EQ(coin->onGround, after.y == 0);
    }
}

TEST_F(CollisionTest, ShotsPassPlanksEndAtWallsAndAreFreedFarOutside) {
    play({{"", " =    #", "", " P", "########", "########"}});
    // The handle turns false once the shot is freed. This one crosses the plank and leaves the map
    // on the left, which must not count as a wasted bullet.
    const Handle<Droppable> stray = &addShot({50, 72}, 180);
    step(20);
    EXPECT_TRUE(stray && stray->position().x < 0);
    step(120);
    EXPECT_FALSE(stray);
    EXPECT_FALSE(stage().bulletWasted);

    const Handle<Droppable> blocked = &addShot({50, 72}, 0);
    step(20);
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(stage().bulletWasted && stage().others.empty());
}

TEST_F(CollisionTest, LastSolidGroundIsNeitherAirNorASwitchDoor) {
    play({.rows = {"1", "", " P", "####", "", "", ""}, .doors = {{1, 4, 3}}});
    EXPECT_EQ(stage().lastSolidGround(), hero().position());
    hold({.right = true}, 80);
    ASSERT_TRUE(stage().stageOver);
    // The door fills the gap right of column 3, so the last true ground is that column's centre, 3
    // * 16 + 8 = 56.
    EXPECT_EQ(stage().lastSolidGround(), (Vec2{56, 64 + 13}));
}

} // namespace
} // namespace quorvane
