/*
 * Puts the hero in small rooms drawn as text and checks what touches, deaths and revives do to him
 * and to the achievement counters. A typical test starts a room, places an unmoving dummy on him
 * and steps frames until his hearts, `frozen` or the continue layer change. Times are checked in
 * frames, sixty to a second.
 */
#include "combat/AchievementCounters.h"
#include "combat/CombatTest.h"
#include "ui/popups/GameContinueLayer.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using Hurt = CombatTest;

TEST_F(Hurt, EachHazardSparesOnlyItsOwnCostume) {
    using enum CostumeIndex;
    const struct {
        TextMap::Properties hazard;
        CostumeIndex costume;
        int heartsLost;
        std::optional<AchievementId> counted;
    } cases[] = {
        {enemy("TinyThorn"), Pimo, 1, {}},
        {enemy("TinyThorn"), Red, 0, {}},
        {enemy("RedThorn"), Santa, 0, {}},
        {enemy("RedThorn"), Hook, 1, {}},
        {enemy("Fire"), Red, 1, AchievementId::Barbecue},
        {enemy("ElectricBall"), Santa, 1, AchievementId::ElectricShock},
        {enemy("Bat"), Pimo, 1, AchievementId::Dracula},
        {{{"Trap", "Laser1"}}, Pimo, 1, AchievementId::PlasticSurgery},
        {{{"Trap", "Laser1"}}, Hook, 0, {}},
        {{{"Trap", "Rain1"}}, Hook, 1, AchievementId::AcidRain},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hazard.begin()->second + " against costume " + std::to_string(static_cast<int>(row.costume)));
        restart();
        // Has to come before `play`, as a costume counts from the next stage started.
        wear(row.costume);
        play(room("..P.......x", row.hazard));
        // Onto the hazard: with the wall, x is column 11, which spans 176 to 192 at 16 points a
        // tile.
        teleport({180, 61});
        // Shorter than the 1.6 seconds or so after which a second touch can hurt, so a hazard
        // costs one heart at most.
        wait(1.4f);
        EXPECT_EQ(hero().maxEnergy - hero().energy, row.heartsLost);
        // The whole table is checked, so a hazard that also counted towards another goal would
        // fail.
        for (const Achievement& goal : achievementTable) {
            const bool expected = row.counted && &goal == &achievement(*row.counted);
            EXPECT_EQ(game().getIntegerForKey(goal.key, 0), expected ? 1 : 0) << goal.key;
        }
    }
}

TEST_F(Hurt, ATouchThrowsHimBackAndLeavesHimAloneForAWhile) {
    playSettled(room("..........P"));
    const Vec2 start = hero().position();
    Droppable& wolf = addDummy(EntityKind::Wolf, start);
    // A second wolf on the same spot shows that two touches at once cost a single heart.
    addDummy(EntityKind::Wolf, start);
    step(10);
    EXPECT_EQ(hero().energy, hero().maxEnergy - 1);
    EXPECT_LT(hero().position().x, start.x);
    EXPECT_GT(hero().position().y, start.y);
    // The ten frames already stepped count too: he is frozen for about 48, or 0.8 seconds.
    EXPECT_NEAR(10 + stepUntil([] { return !hero().frozen; }), 48, 1);

    const int toSecondTouch = stepUntil([&] {
        // Kept on him before each frame, so the wound falls as soon as he can be hurt again, about
        // 1.6 seconds after the first.
        wolf.setPosition(hero().position());
        return hero().energy < hero().maxEnergy - 1;
    });
    EXPECT_NEAR(48 + toSecondTouch, 96, 7);
}

TEST_F(Hurt, TheThiefSpillsFiveCoins) {
    wear(CostumeIndex::Thief);
    playSettled(room("..........P"));
    addDummy(EntityKind::Wolf, hero().position());
    step();
    EXPECT_EQ(stage().pickups.size(), 5);
    EXPECT_EQ(stage().bouncers.size(), 5);
}

TEST_F(Hurt, InvisibilityAvoidsTheTouchAndImmortalityOnlyTheWound) {
    playSettled(room("..........P"));
    Droppable& bat = addDummy(EntityKind::Bat, hero().position());
    stage().useInvisible();
    stage().useImmortal();
    // The second use must not leave a phoenix behind, which the child count at the end checks.
    stage().useImmortal();
    wait(14.9f);
    EXPECT_FALSE(hero().frozen);
    EXPECT_LT(hero().opacity(), 255);

    // Invisibility ends between 14.9 and 15.3 seconds; the bat then freezes him but takes no
    // heart.
    wait(0.4f);
    EXPECT_TRUE(hero().frozen);
    EXPECT_EQ(hero().opacity(), 255);
    EXPECT_EQ(hero().energy, hero().maxEnergy);
    EXPECT_GT(counter(AchievementId::Dracula), 1);

    stage().removeEnemy(bat);
    wait(45);
    EXPECT_FALSE(stage().immortalOn);
    EXPECT_EQ(hero().children().size(), 1) << "a phoenix is left on him";
}

TEST_F(Hurt, TheLastHeartEndsPlayAndAReviveResumesIt) {
    for (const bool full : {true, false}) {
        restart();
        playSettled(room("..........P"));
        const Vec2 start = hero().position();
        stage().setHearts(1);
        addDummy(EntityKind::Wolf, start);
        step();
        EXPECT_FALSE(game().stageRunning);
        // Kept to check that the revive replaces this tune with another.
        const std::string dirge = sounds.back();
        EXPECT_THAT(dirge, testing::HasSubstr("Over"));
        EXPECT_NEAR(stepUntil([] { return game().gameContinueLayer; }), 96, 1);

        stage().revive(full);
        EXPECT_EQ(hero().position(), start);
        EXPECT_THAT(sounds.back(), testing::AllOf(testing::EndsWith(".mp3"), testing::Ne(dirge)));
        wait(2.9f);
        EXPECT_TRUE(game().stageRunning);
        EXPECT_EQ(hero().energy, full ? hero().maxEnergy : 2);
    }
}

TEST_F(Hurt, AfterADeathOverAPitHeIsRevivedOnTheGround) {
    const auto walkOff = [] { game().keyStates.right = true; };
    const auto dropThrough = [] { game().keyStates.down = true; };
    const auto dieInTheAir = [] {
        teleport({150, 100});
        stage().setHearts(1);
        addDummy(EntityKind::Wolf, hero().position());
    };
    // None of the lambdas captures, so they convert to plain function pointers.
    for (const auto& die : std::initializer_list<void (*)()>{walkOff, dropThrough, dieInTheAir}) {
        restart();
        playSettled({{".", ".", ".", "..P", "#====.........#", ".", ".", "."}});
        die();
        stepUntil([] { return game().gameContinueLayer; });
        // Released first, or a held key would carry him off the ledge again.
        game().keyStates = {};
        stage().revive(true);
        wait(2);
        EXPECT_FALSE(stage().stageOver);
        EXPECT_TRUE(hero().onGround);
    }
}

TEST_F(Hurt, AReviveBringsBackTheOneTripCloudThatHeFellFrom) {
    playSettled({{".", ".", ".", "..P", "####.{--------]..###", ".", ".", "."}});
    const MovingPlatform& cloud = stage().platforms[0];
    teleport(cloud.position() + Vec2{0, 30});
    stepUntil([&] { return cloud.position().x > cloud.railStart.x + 50; });
    game().keyStates.left = true;
    stepUntil([] { return game().gameContinueLayer; });
    game().keyStates = {};
    stage().revive(true);
    wait(1);
    EXPECT_EQ(cloud.position(), cloud.railStart);

    // A second ride to the far end shows that the cloud works again, not just that it is back.
    teleport(cloud.position() + Vec2{0, 30});
    stepUntil([&] { return cloud.position() == cloud.railEnd; });
}

TEST_F(Hurt, DeathBreaksAnUnfinishedStarStreak) {
    // A streak of 19 is lost, one of 20 is complete and kept.
    for (const auto& [before, after] : {std::pair{19, 0}, {20, 20}}) {
        playSettled(room("..P"));
        game().setIntegerForKey(achievement(AchievementId::StarCollector).key, before);
        stage().gameOver();
        EXPECT_EQ(counter(AchievementId::StarCollector), after);
    }
}

TEST_F(Hurt, ACounterStopsAtItsTargetAndReportsOnlyWhileSignedIn) {
    playSettled(room("..P"));
    game().setIntegerForKey("DC", 8);
    // Signed out, 8 becomes 9 with no request. Signed in, 9 becomes 10, which sends the increment
    // and the unlock, and the third call changes nothing.
    standIns().setSignedIn(false);
    bumpAchievement(AchievementId::Dracula);
    standIns().setSignedIn(true);
    bumpAchievement(AchievementId::Dracula);
    bumpAchievement(AchievementId::Dracula);
    wait(1);
    EXPECT_EQ(counter(AchievementId::Dracula), 10);
    EXPECT_THAT(standIns().requests().achievements, testing::ElementsAre("increment dracula 1", "unlock dracula"));
    EXPECT_EQ(countOf("achievementBar.png"), 1);
}

} // namespace
} // namespace quorvane
