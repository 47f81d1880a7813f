/*
 * Checks movement against exact numbers: the hero on foot, frozen, in water and on a board, then
 * shots and the camera. Most tests build a small text map, let the hero settle and feed keys one
 * frame at a time through expectFrames. Rows there go on from the state the last row left, so
 * their order matters. The tests of shots, long frames and the camera call the method in question
 * directly, which keeps other effects of a frame out of the result.
 */
#include "support/StageTest.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float standingY = 32 + 13; // on a floor two cells thick

struct FrameRow {
    KeyStates keys;
    Vec2 velocity;
    bool onGround;
};

constexpr KeyStates none{};
constexpr KeyStates left{.left = true};
constexpr KeyStates right{.right = true};
constexpr KeyStates jump{.jump = true};

class MotionTest : public StageTest {
protected:
    void playOnFlatGround() {
        playSettled({{"", "", "", "", "", "", "", "          P", "####################", "####################"}});
    }

    // The distance check ties each step to the velocity reached in that same frame, not the one
    // before it: at 110 a second, a frame moves him about 1.83.
    void expectFrames(std::initializer_list<FrameRow> rows) {
        int frame = 0;
        for (const FrameRow& row : rows) {
            SCOPED_TRACE(frame++);
            const Vec2 before = hero().position();
            hold(row.keys, 1);
            EXPECT_NEAR(hero().velocity.x, row.velocity.x, 0.01);
            EXPECT_NEAR(hero().velocity.y, row.velocity.y, 0.01);
            EXPECT_NEAR(distance(hero().position(), before + row.velocity * (1.0f / 60)), 0, 0.001);
            EXPECT_EQ(hero().onGround, row.onGround);
        }
    }

    float highestRise(KeyStates keys, int frames) {
        float highest = 0;
        for (int i = 0; i < frames; ++i) {
            hold(keys, 1);
            highest = std::max(highest, hero().position().y - standingY);
        }
        return highest;
    }
};

TEST_F(MotionTest, HeroRunsStopsTurnsAndJumps) {
    playOnFlatGround();
    ASSERT_EQ(hero().position(), (Vec2{160, standingY}));
    // Running adds 46.67 a frame up to 110. With no key 0.3 of the speed remains (110, 33, 9.9),
    // and turning pushes against what is left: 9.9 - 46.67 = -36.77. In the air y loses 14.17 a
    // frame, whether or not jump is held.
    expectFrames({
        {right, {46.67f, 0}, true},
        {right, {93.33f, 0}, true},
        {right, {110, 0}, true},
        {none, {33, 0}, true},
        {none, {9.9f, 0}, true},
        {left, {-36.77f, 0}, true},
        {jump, {-11.03f, 280}, false},
        {jump, {-3.31f, 265.83f}, false},
        {none, {-0.99f, 251.67f}, false},
        {jump, {-0.30f, 237.5f}, false},
    });
    EXPECT_TRUE(hero().facingLeft && hero().isFlippedX() && hero().body->isFlippedX());
}

TEST_F(MotionTest, HeldKeyJumpsOnceAndJustOverThreeCells) {
    playOnFlatGround();
    // Twenty rising frames, from 280 down by 14.17 each, add up to 2908.3 / 60 = 48.47, where
    // three cells are 48. The 45 frames include the landing, and the key stays down into the next
    // call, which must see no second jump.
    EXPECT_NEAR(highestRise(jump, 45), 48.47, 0.01);
    EXPECT_EQ(highestRise(jump, 30), 0);
    EXPECT_EQ(hero().animState, AnimState::Standing);
}

TEST_F(MotionTest, ExtraJumpNeedsANewPressAndComesOnce) {
    game().setLastCostume(CostumeIndex::Astronaut);
    playOnFlatGround();
    expectFrames({
        {jump, {0, 280}, false},
        {jump, {0, 265.83f}, false},
        {none, {0, 251.67f}, false},
        {jump, {0, 280}, false},
        {none, {0, 265.83f}, false},
        {jump, {0, 251.67f}, false},
    });
    EXPECT_GT(hero().rotation(), 0);
    // The spin must leave the collision box alone: its left edge stays 7 from the centre at 160.
    EXPECT_EQ(hero().collisionBoundingBox().x, 160 - 7);
}

TEST_F(MotionTest, FrozenHeroSlidesAndIgnoresKeys) {
    playOnFlatGround();
    hero().frozen = true;
    hero().velocity.x = 100;
    // Only friction acts, keeping 0.95 of the speed a frame: 100, 95, 90.25.
    expectFrames({{left, {95, 0}, true}, {jump, {90.25f, 0}, true}});
}

TEST_F(MotionTest, EveryPressInWaterIsAStroke) {
    playSettled({{"________", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~P~~~~", "########", "########"}});
    ASSERT_TRUE(hero().inWater && stage().waterCreatures.contains(hero()));
    // In water a running step adds 1.67 instead of 46.67, and gravity also takes 1.67. Holding
    // jump into the third row gives no new stroke, but the fresh press in the last lifts 146.67 to
    // 235 in mid-water.
    expectFrames({
        {right, {1.67f, 0}, true},
        {jump, {1.5f, 150}, false},
        {jump, {1.35f, 148.33f}, false},
        {none, {1.215f, 146.67f}, false},
        {jump, {1.09f, 235}, false},
    });
    hold(none, 20);
    EXPECT_FALSE(hero().inWater || stage().waterCreatures.contains(hero()));
}

TEST_F(MotionTest, WadingInKeepsTheFootingOfThatFrame) {
    playSettled({{"", "", "P  ~~~~~", "########", "########"}});
    // Stops on the very frame he enters the water, since footing is checked for that frame alone.
    for (int frame = 0; frame < 60 && !hero().inWater; ++frame) {
        hold(right, 1);
    }
    ASSERT_TRUE(hero().inWater);
    EXPECT_TRUE(hero().onGround);
}

TEST_F(MotionTest, SuperBoardClimbsWhileJumpIsHeld) {
    playOnFlatGround();
    hero().getInTheVehicle(VehicleType::SuperBoard, *hero().addChild(std::make_shared<Sprite>()));
    // While jump is held the board gains 20 and loses 14.17 a frame, so 80 becomes 85.83;
    // released, it only loses.
    expectFrames({
        {jump, {0, 80}, false},
        {jump, {0, 85.83f}, false},
        {none, {0, 71.67f}, false},
    });
    // Six frames bring 71.67 down to about -13.3. The next press gives 20, not 20 on top of the
    // fall, and holding on ends at the limit of 180.
    hold(none, 6);
    ASSERT_LT(hero().velocity.y, 0);
    expectFrames({{jump, {0, 20}, false}});
    hold(jump, 40);
    EXPECT_EQ(hero().velocity.y, 180);
}

TEST_F(MotionTest, LongFrameCountsAsATwentiethOfASecond) {
    playOnFlatGround();
    game().keyStates = right;
    // 0.2 seconds is cut to 0.05, enough to reach full speed in one step, so he moves 110 * 0.05 =
    // 5.5.
    stage().gravityUpdate(0.2f);
    EXPECT_FLOAT_EQ(hero().position().x, 160 + 110 * 0.05f);
}

TEST_F(MotionTest, ShotsFlyAlongTheirHeadingWithinTheVerticalLimit) {
    // A speed of 450 comes out as 500 along the heading, with y held to 280. The small remainders
    // fit pi taken as 3.14: 500 * cos(1.57) = 0.398.
    const std::pair<int, Vec2> cases[] = {{0, {500, 0}}, {180, {-499.999f, 0.796f}}, {90, {0.398f, 280}}};
    for (const auto& [heading, velocity] : cases) {
        Droppable shot;
        shot.kind = EntityKind::Projectile;
        shot.heading = heading;
        shot.speed = 450;
        shot.updatePositionForOthers(0.01f, {});
        EXPECT_NEAR(distance(shot.velocity, velocity), 0, 0.001) << heading;
    }
}

TEST_F(MotionTest, HomingShotTurnsTwoDegreesAFrameTheShortWay) {
    playOnFlatGround();
    const auto shot = Droppable::createMisslie("bee1.png", EntityKind::Projectile, 1, 0, 30);
    stage().homingShots.add(*stage().entityBatch->addChildAt(shot, {20, standingY}));
    shot->target = &hero();
    // An elapsed time of 0 keeps the shot in place, so only the turn shows. 360 is a valid result
    // and is not folded back to 0.
    for (const int heading : {358, 360}) {
        stage().chasingMissileUpdate(0);
        EXPECT_EQ(shot->heading, heading);
    }

    // The hero is now to the left, near 180 degrees. From 272 that is about 92 degrees downwards
    // and 268 upwards, so the heading falls; at 270 the picture is still upright, below it
    // mirrored.
    shot->setPosition({300, standingY + 1});
    shot->heading = 272;
    stage().chasingMissileUpdate(0);
    EXPECT_FALSE(shot->isFlippedY());
    stage().chasingMissileUpdate(0);
    EXPECT_EQ(shot->heading, 268);
    EXPECT_TRUE(shot->isFlippedY());
}

TEST_F(MotionTest, CameraStopsOnlyAtTheLeftAndBottom) {
    playOnFlatGround();
    // The focus is scaled by 4 and centred, 480 and 320 from the corner: 200.3 * 4 - 480 = 321.2,
    // rounded to 321. The first case would need 40 - 480 and stops at 0, while the last goes far
    // past this map of 20 cells unchecked.
    const std::pair<Vec2, Vec2> cases[] = {
        {{10, 10}, {0, 0}}, {{200.3f, 100}, {-321, -80}}, {{1000, 1000}, {-3520, -3680}}};
    for (const auto& [focus, offset] : cases) {
        stage().setViewPointCenter(focus);
        EXPECT_EQ(stage().position(), offset);
    }
}

} // namespace
} // namespace quorvane
