/*
 * Spawns enemies by name on small maps and checks which of the stage's lists they join, how strong
 * they are and how they behave over a number of frames. Most tests use meet(), which sets one
 * enemy near a hero who cannot be hurt, then step the stage or move the hero out of sight and read
 * the enemy's state. Frame counts matter, since movement and changes of mind happen while
 * stepping.
 */
#include "support/StageTest.h"
#include "world/dormant/Jumper.h"

namespace quorvane {
namespace {

class EnemySpawnTest : public StageTest {
protected:
    /// One letter for each list that the entity is in.
    std::string listsOf(const Droppable& entity) {
        // The order of these pairs fixes the order of the letters, and the expected strings below
        // must follow it.
        const std::pair<char, const EntityList<Droppable>&> lists[] = {
            {'e', stage().enemies},  {'w', stage().walkers}, {'f', stage().flyers},
            {'s', stage().shooters}, {'t', stage().spiders}, {'b', stage().waterCreatures}};
        std::string letters;
        for (const auto& [letter, list] : lists) {
            if (list.contains(entity)) {
                letters += letter;
            }
        }
        return letters;
    }

    /// The enemy stands five cells to the right of the hero, who cannot be hurt.
    Droppable& meet(const std::string& name) {
        play({{"", "", "", "", "", "#  P    x     #", "###############", "###############"}, {{'x', enemy(name)}}});
        stage().invisibleOn = true;
        stage().invisibleTime = 1;
        // A name may join the walkers without being among the enemies, as StandingGun does, so the
        // walkers are the fallback.
        return stage().enemies.empty() ? stage().walkers[0] : stage().enemies[0];
    }
};

TEST_F(EnemySpawnTest, EveryNameSpawnsIntoItsListsAndPlays) {
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"ew",
         {"LizardMan", "ArmorLizardMan", "NinjaDog", "Wolf", "IronWolf", "FastIronWolf", "PervertRabbit", "Snail",
          "ThornDrop"}},
        {"ews", {"LizardGun", "ArmorLizardGun", "Dog", "Snake", "Chick"}},
        {"ef", {"Bat"}},
        {"efs", {"Battery", "FlyingRabbit"}},
        {"es", {"Pigeon"}},
        {"efb", {"Dugong", "Piranha", "LightFish"}},
        {"e", {"TinyThorn", "RedThorn", "RedThornS", "RedThornW", "RedThornE", "ElectricBall", "Fire"}},
        {"et", {"Spider"}},
        {"ws", {"StandingGun"}},
    };
    for (const auto& [lists, names] : groups) {
        for (const char* name : names) {
            EXPECT_EQ(listsOf(meet(name)), lists) << name;
            step(60); // A missing picture logs an error.
        }
    }
}

TEST_F(EnemySpawnTest, OnlyFightersGrowWithTheStage) {
    play({{"a b c"}, {{'a', enemy("LizardMan")}, {'b', enemy("Spider")}, {'c', enemy("Fire")}}}, 2, 9);
    // Three letters give four enemies. The last one, at x 68, lies in the cell of c, which spans
    // 64 to 80.
    ASSERT_EQ(stage().enemies.size(), 4);
    EXPECT_EQ(stage().enemies[0].energy, 109);
    EXPECT_EQ(stage().enemies[1].energy, 5);
    EXPECT_EQ(stage().enemies[3].position(), (Vec2{68, 6}));
}

TEST_F(EnemySpawnTest, SixthElectricBallStartsTheStaggerAnew) {
    play({{"xxxxxx"}, {{'x', enemy("ElectricBall")}}});
    // The frame at which each ball is 48 left of its start. It is 30 + 6 * ((i + 1) % 6): 36 for
    // the first, 60 for the fifth and 30 again for the sixth.
    const int halfSwings[] = {36, 42, 48, 54, 60, 30};
    for (int frame = 1; frame <= 60; ++frame) {
        step(1);
        for (int i = 0; i < 6; ++i) {
            if (frame == halfSwings[i]) {
                EXPECT_NEAR(stage().enemies[i].position().x, i * 16 + 8 - 48, 2) << i;
            }
        }
    }
}

TEST_F(EnemySpawnTest, SnailRollsForGoodWhileABatCalmsDown) {
    const auto leaveSight = [&] {
        // Puts the hero far off the map, so that an enemy that depends on seeing him has to give
        // up.
        hero().setPosition({5000, 5000});
        step(20);
    };
    Droppable& snail = meet("Snail");
    step(20);
    leaveSight();
    EXPECT_EQ(snail.kind, EntityKind::RollingSnail);
    // Still charging with the hero gone, whereas the bat below goes back to standing still.
    EXPECT_EQ(snail.moveType, MoveType::Charge);
    EXPECT_LT(snail.rotation(), 0);

    Droppable& bat = meet("Bat");
    step(20);
    EXPECT_EQ(bat.moveType, MoveType::FlyToTarget);
    leaveSight();
    EXPECT_EQ(bat.moveType, MoveType::StandStill);
}

TEST_F(EnemySpawnTest, GunnerStopsAndKeepsFacingTheHero) {
    Droppable& snake = meet("Snake");
    step(20);
    EXPECT_TRUE(snake.lastOrder == MoveOrder::StandAndFire && snake.facingLeft);
    // Moves the hero from the snake's left to its right at standing height, 32 + 13 = 45. It must
    // turn round without walking.
    hero().setPosition({200, 45});
    step(20);
    EXPECT_TRUE(snake.lastOrder == MoveOrder::StandAndFire && !snake.facingLeft);
    EXPECT_EQ(snake.velocity.x, 0);
}

TEST_F(EnemySpawnTest, FlyersKeepFlappingAfterATurnAndSurviveReachingTheirTarget) {
    Droppable& bat = meet("Bat");
    step(45);
    ASSERT_TRUE(bat.facingLeft);
    const FramePtr wings = bat.frame();
    step(8);
    // Compares frame pointers: an animation that stopped at the turn would still show the same
    // picture 8 steps later.
    EXPECT_NE(bat.frame(), wings);

    // With no distance left there is no direction to fly in; dividing by that zero length would
    // give NaN, which equals no position.
    bat.setPosition(hero().position());
    step(1);
    EXPECT_EQ(bat.position(), hero().position());
}

TEST_F(EnemySpawnTest, EnergyBarNeverTurnsGreenAgain) {
    Droppable& wolf = meet("Wolf");
    wolf.maxEnergy = 10;
    constexpr Color yellow{255, 255, 0};
    // The order matters, as the colour depends on earlier hits: 9 of 10 would be green on a fresh
    // bar but stays yellow after 7 and 3.
    const std::pair<int, Color> hits[] = {{8, {0, 255, 0}}, {7, yellow}, {3, yellow}, {9, yellow}, {2, {255, 0, 0}}};
    for (const auto& [energy, color] : hits) {
        wolf.energy = energy;
        wolf.showEnergy();
        EXPECT_EQ(wolf.energyBar->color(), color) << energy;
    }
    // Five calls must share one bar and not add a child each time.
    EXPECT_EQ(wolf.children().size(), 1);
}

TEST_F(EnemySpawnTest, JumperLeapsTheWayItFacesAndThenStands) {
    Droppable& wolf = meet("Wolf");
    step(10);
    const Vec2 start = wolf.position();
    Jumper::jumpLoopForEnemuJumpStand(wolf);
    step(20);
    // The wolf faces the hero on its left, so the leap takes it up and towards smaller x.
    EXPECT_TRUE(wolf.position().y > start.y + 40 && wolf.position().x < start.x);
    step(15);
    EXPECT_TRUE(!wolf.wantsJump && wolf.lastOrder == MoveOrder::None);
}

} // namespace
} // namespace quorvane
