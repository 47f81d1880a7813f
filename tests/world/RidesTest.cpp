/*
 * Puts the hero on moving platforms and vehicles and follows him until he leaves them. The rail
 * test only loads maps and looks at the platform that came out of the markers. The other tests run
 * frames, then check the hero's link to his ride and what becomes of the ride without him: a
 * platform keeps its place or course, a vehicle turns up among the stage's helpers.
 */
#include "support/StageTest.h"
#include "world/Walker.h"

namespace quorvane {
namespace {

class RidesTest : public StageTest {
protected:
    // Counts over the whole unit layer, so a single rail marker left behind anywhere shows up.
    int markersLeft() {
        int count = 0;
        for (int x = 0; x < stage().tileMap->grid().columns; ++x) {
            for (int y = 0; y < stage().tileMap->grid().rows; ++y) {
                count += stage().unitTiles->gidAt(x, y) != 0 ? 1 : 0;
            }
        }
        return count;
    }

    // The vehicle's marker stands in the hero's own column, four rows below him, so falling is
    // enough to board it.
    void dropOntoVehicle(char marker) {
        const std::string vehicle = std::string(6, ' ') + marker;
        playSettled({{"", "      P", "", "", "", vehicle, "################", "################"}});
        step(60);
    }
};

TEST_F(RidesTest, RailsLeadFromStartToEndAndVanish) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::optional<Vec2> end;
    };
    // A rail ends 10 into its last cell, at the cell's top edge: column 2 in the bottom row gives
    // 2 * 16 + 10 = 42 and 16. Without an end marker no platform is made, yet the markers must
    // still go.
    const Case cases[] = {
        {"along the map's edges", {"[--", "  -", "  ]"}, Vec2{42, 16}},
        {"diagonal", {"  ]", " - ", "[  "}, Vec2{42, 48}},
        {"off the map", {"[--"}, {}},
        {"a loop", {" - ", "[ -", " - "}, {}},
        {"very long", {"[" + std::string(12000, '-') + "]"}, Vec2{12001 * 16 + 10, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play({c.rows});
        EXPECT_EQ(stage().platforms.empty() ? std::nullopt : std::optional(stage().platforms[0].railEnd), c.end);
        EXPECT_EQ(markersLeft(), 0);
    }
}

TEST_F(RidesTest, ShuttleCarriesTheHeroThereAndBackUntilHeStepsOff) {
    playSettled({{"", "  P", "", "", " [----]", "", "", "", "", "", ""}});
    const MovingPlatform& cloud = stage().platforms[0];
    ASSERT_EQ(hero().ridingPlatform, &cloud);
    const Vec2 seat = hero().position() - cloud.position();
    // The rail is five cells, 80 units, and takes 96 frames. Settling has already used some of
    // them, hence the subtraction.
    step(96 - settlingFrames);
    EXPECT_NEAR(cloud.position().x, cloud.railEnd.x, 0.01);
    step(97);
    EXPECT_NEAR(cloud.position().x, cloud.railStart.x, 1);
    // He must be carried along: his offset from the cloud stays what it was when he sat down.
    EXPECT_NEAR(distance(hero().position() - cloud.position(), seat), 0, 0.5);

    hold({.right = true}, 30);
    EXPECT_FALSE(hero().ridingPlatform || cloud.rider);
}

TEST_F(RidesTest, TriggerPlatformWaitsAndMakesOneTrip) {
    playSettled({{"", "    ]", "    -", "    -", "    -", "    {", " P", "###", "###"}});
    const MovingPlatform& cloud = stage().platforms[0];
    EXPECT_EQ(cloud.position(), cloud.railStart);
    hero().setPosition(cloud.position() + Vec2{0, 30});
    step(150);
    EXPECT_EQ(cloud.position(), cloud.railEnd);

    // Leaving and landing again must not start a second trip, so the cloud is still at the end of
    // its rail.
    hold({.jump = true}, 5);
    EXPECT_FALSE(hero().ridingPlatform);
    hold({}, 90);
    EXPECT_EQ(hero().ridingPlatform, &cloud);
    EXPECT_EQ(cloud.position(), cloud.railEnd);
}

TEST_F(RidesTest, GoliathIsRiddenAndLeftParked) {
    dropOntoVehicle('G');
    ASSERT_EQ(hero().vehicle, VehicleType::Goliath);
    // In the seat his centre is 24 above the floor, against 13 on foot.
    EXPECT_EQ(hero().position().y, 32 + 24);
    hold({.left = true}, 10);
    EXPECT_EQ(hero().vehicleSprite->position(), Walker::seatPosition(true));

    // The handle is taken while he still rides, to show that the sprite he rode is gone once he
    // gets off.
    const Handle<Sprite> ridden = hero().vehicleSprite;
    hold({.getOff = true}, 2);
    EXPECT_EQ(hero().vehicle, VehicleType::None);
    EXPECT_EQ(hero().velocity.y, 280);
    EXPECT_FALSE(ridden);

    // Long enough for him to come down again, right above the parked vehicle.
    hold({}, 90);
    EXPECT_EQ(hero().vehicle, VehicleType::None) << "he fell straight back into the seat";
    ASSERT_EQ(stage().helpers.size(), 1);
    EXPECT_TRUE(stage().others.contains(stage().helpers[0]));
}

TEST_F(RidesTest, SwipeUpLeavesTheSuperBoardHoveringUnlessPaused) {
    dropOntoVehicle('B');
    ASSERT_EQ(hero().vehicle, VehicleType::SuperBoard);
    stage().pauseLayer();
    swipe({0, 40});
    EXPECT_EQ(hero().vehicle, VehicleType::SuperBoard);

    stage().resumeLayer();
    // Measured before the swipe, because he springs away from the board as he leaves it.
    const Vec2 underHero = hero().position() - Vec2{0, 16};
    swipe({0, 40});
    EXPECT_EQ(hero().vehicle, VehicleType::None);
    ASSERT_EQ(stage().helpers.size(), 1);
    EXPECT_NEAR(distance(stage().helpers[0].position(), underHero), 0, 1);
    // Unlike the parked Goliath, the board is not entered in others.
    EXPECT_TRUE(stage().others.empty());
}

} // namespace
} // namespace quorvane
