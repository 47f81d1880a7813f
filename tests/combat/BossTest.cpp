/*
 * Fights the bosses in their own stages and checks timing, attacks, rewards and what is left after
 * them. A test enters an arena, which starts the stage and makes the hero untouchable, then steps
 * frames until a picture, a log line or a count shows what the boss is doing. Sixty frames make a
 * second, so frame counts and `wait` times can be compared. The boss is reached through
 * `stage().boss`, and a test that removes him puts a dummy there.
 */
#include "combat/CombatTest.h"
#include "combat/bosses/Boss2.h"
#include "core/SavedKeys.h"
#include "ui/popups/StageClearLayer.h"

namespace quorvane {
namespace {

struct Arena {
    int theme;
    int stage;
};
constexpr Arena ogre{2, 9};
constexpr Arena beholder{4, 9};
constexpr Arena hoplin{6, 9};
constexpr Arena dragonGirl{7, 10};

/// The real arenas, with a hero whom nothing touches.
class Bosses : public CombatTest {
protected:
    void enter(Arena arena) {
        driver().startStage(arena.theme, arena.stage);
        stage().invisibleOn = true;
    }
    void kill() {
        stepUntil([] { return !boss().unhittable; });
        // With his energy at 1, a single hit of power 1 is enough; a shot is added on him before
        // each frame until he is dead.
        boss().energy = 1;
        stepUntil([] {
            addShot(boss().position(), 1);
            return stage().isBossDead();
        });
    }
    /// How long the ogre stands still after the action that he is in or starts next.
    int ogreRestFrames() {
        // The first wait gets past a rest already under way, whose length would be cut short; the
        // last one counts the whole of the next.
        stepUntil([] { return !shows("ogreStand.png"); });
        stepUntil([] { return shows("ogreStand.png"); });
        return stepUntil([] { return !shows("ogreStand.png"); });
    }

    static Droppable& boss() { return *stage().boss; }
    static bool shows(std::string_view picture) { return boss().frame() == assets().frame(picture); }
    static bool isBeamOut() { return !enemiesShowing("bigLaser.png").empty(); }
    static int countResults() {
        const auto& nodes = game().getHudLayer()->children();
        return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const auto& node) {
            return dynamic_cast<StageClearLayer*>(node.get()) != nullptr;
        }));
    }
};

TEST_F(Bosses, TheOgreRushesFirstAndRestsLessWhenEnraged) {
    enter(ogre);
    EXPECT_NEAR(stepUntil([] { return shows("ogreRush.png"); }), 60, 1);
    step(78);
    EXPECT_NEAR(boss().position().x, 66, 4);
    // The change lies between 500 and 499: two seconds of rest become half a second.
    for (const auto& [energy, frames] : {std::pair{500, 120}, {499, 30}}) {
        boss().energy = energy;
        ogreRestFrames(); // This one was fixed before the wound.
        stepUntil([] { return shows("ogreFly.png"); });
        EXPECT_NEAR(ogreRestFrames(), frames, 2);
    }
}

TEST_F(Bosses, TheOgreThrowsThreeBallsFromEachLedgeThatHisArenaHas) {
    enter(ogre);
    boss().energy = 1;
    std::set<std::pair<float, float>> ledges;
    // Without `HasFailure` a boss that stopped throwing would keep this loop going for ever.
    while (ledges.size() < 4 && !HasFailure()) {
        // One enemy is the boss alone; the second is the first ball. After 1.7 seconds there are
        // three balls beside him.
        stepUntil([] { return stage().enemies.size() == 1; });
        stepUntil([] { return stage().enemies.size() == 2; });
        // One point below his lower edge, so the tile looked up is the one he stands on.
        const Vec2 feet = boss().position() - Vec2{0, boss().size().height / 2 + 1};
        ledges.emplace(std::round(feet.x), std::round(feet.y));
        EXPECT_TRUE(stage().getTileAtPosition(feet, *stage().stageTiles));
        wait(1.7f);
        EXPECT_EQ(stage().enemies.size(), 4);
    }
}

TEST_F(Bosses, AThrowAtAHeroOnTheSameSpotGoesTheWayTheThrowerFaces) {
    for (const auto& [arena, range] : {std::pair{ogre, 600}, {beholder, 600}, {hoplin, 912}}) {
        enter(arena);
        // With both on one spot there is no direction between them to aim along.
        teleport(boss().position());
        const Vec2 goal = boss().position() + Vec2{static_cast<float>(boss().facingLeft ? -range : range), 0};
        static_cast<Boss&>(boss()).bossFire();
        // Sharing keeps the missile alive after the stage drops it, so its final position can
        // still be read.
        const auto missile = share(stage().enemies.back());
        wait(3.1f);
        EXPECT_LT(distance(missile->position(), goal), 0.1f);
        EXPECT_FALSE(stage().enemies.contains(*missile));
    }
}

TEST_F(Bosses, TheBeholderFollowsItsPatternAndIsOpenOnlyWhileItAttacks) {
    enter(beholder);
    // Zero stands for a beam, another number for a wave of that many bats.
    for (const int bats : {0, 4, 0, 0, 5, 0, 0, 6}) {
        SCOPED_TRACE(bats);
        stepUntil([] { return !boss().unhittable; });
        wait(2.5f);
        EXPECT_EQ(isBeamOut(), bats == 0);
        EXPECT_EQ(stage().flyers.size(), bats);
        // The 2.5 seconds already waited are 150 frames. A beam keeps it open for four seconds in
        // all, a wave for three.
        EXPECT_NEAR(150 + stepUntil([] { return boss().unhittable; }), bats == 0 ? 240 : 180, 2);
        EXPECT_FALSE(isBeamOut());
        for (Droppable& bat : stage().flyers) {
            stage().removeEnemy(bat);
        }
    }
}

TEST_F(Bosses, TheBeamHurtsOnlyInFront) {
    enter(beholder);
    stepUntil(isBeamOut);
    stage().invisibleOn = false;
    const float forward = boss().facingLeft ? -1 : 1;
    // The spot behind comes first, since a heart lost there would carry over into the second
    // check.
    for (const auto& [ahead, heartsLost] : {std::pair{-60.0f, 0}, {300.0f, 1}}) {
        teleport(boss().position() + Vec2{forward * ahead, 0});
        stage().enemyUpdate(0);
        EXPECT_EQ(hero().maxEnergy - hero().energy, heartsLost);
    }
}

TEST_F(Bosses, HoplinsTacticsNeverRepeatAndEachFiresItsShare) {
    const struct {
        const char* line;
        int fewest;
        int most;
    } tactics[] = {{"UFO_MOVE", 0, 0},
                   {"UFO_FOLLOW", 0, 0},
                   {"UFO_FIRE_MISSILE", 3, 7},
                   {"UFO_FIRE_ROTATE", 64, 102},
                   {"UFO_FIRE_DROP", 10, 19}};
    enter(hoplin);
    std::array<int, std::size(tactics)> chosen{};
    std::set<std::shared_ptr<Droppable>> carrots;
    std::size_t counted = 0;
    for (std::size_t turn = 1, last = 0; turn <= 25; ++turn) {
        std::size_t current = 0;
        // The tactic now running is the one logged more often than this test has counted it.
        while (logged(tactics[current].line) == chosen.at(current)) {
            ++current;
        }
        // `last` starts at 0, so the first tactic may not be UFO_MOVE either.
        EXPECT_NE(current, std::exchange(last, current));
        ++chosen[current];
        stepUntil([&] {
            const bool over = logged("UFO_") > static_cast<int>(turn);
            // Index 0 is the boss. The set counts a carrot once however many frames it is seen in,
            // and holding it keeps its address from being used again.
            for (std::size_t i = 1; !over && i < stage().enemies.size(); ++i) {
                carrots.insert(share(stage().enemies[i]));
            }
            return over;
        });
        const auto fired = static_cast<int>(carrots.size() - std::exchange(counted, carrots.size()));
        EXPECT_GE(fired, tactics[current].fewest) << tactics[current].line;
        EXPECT_LE(fired, tactics[current].most) << tactics[current].line;
        EXPECT_EQ(boss().rotation(), 0);
    }
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 0), 0);
}

TEST_F(Bosses, HoplinFliesTwiceAsFastWhenEnraged) {
    for (const auto& [energy, pointsASecond] : {std::pair{1666, 100}, {1665, 200}}) {
        enter(hoplin);
        boss().energy = energy;
        const int wanders = logged("UFO_MOVE");
        // Only a wander begun after the energy was set will do; waiting for one may take up to
        // 36000 frames, ten minutes of play.
        stepUntil([&] { return logged("UFO_MOVE") > wanders; }, 36000);
        const Vec2 from = boss().position();
        step();
        EXPECT_NEAR(distance(from, boss().position()) * 60, pointsASecond, 1);
    }
}

TEST_F(Bosses, AKillRecordsTheClearPaysOnceAndLeadsToTheResult) {
    for (const auto& [arena, firstPay, laterPay] :
         {std::tuple{ogre, 30, 1}, {beholder, 30, 1}, {hoplin, 30, 1}, {dragonGirl, 50, 50}}) {
        SCOPED_TRACE(arena.theme);
        enter(arena);
        EXPECT_EQ(boss().coinCount, firstPay);
        kill();
        // Saved themes and stages count from zero: the ogre's 2 and 9 become 1 and 8.
        EXPECT_EQ(saved::lastClearedStage(arena.theme - 1), arena.stage - 1);
        EXPECT_EQ(stage().stars.size(), 3);
        EXPECT_NEAR(stepUntil([] { return countResults() == 1; }), 324, 2);
        enter(arena);
        // Entered again, a cleared arena pays 1 coin, except for the last one, which still pays
        // 50.
        EXPECT_EQ(boss().coinCount, laterPay);
    }
    EXPECT_EQ(counter(AchievementId::MonsterHunter), 4);
}

TEST_F(Bosses, DyingAfterTheKillStillEndsInTheResultAlone) {
    // Just after the kill, and shortly before the result, which comes about 324 frames or 5.4
    // seconds after it.
    for (const float seconds : {0.1f, 4.9f}) {
        enter(ogre);
        kill();
        wait(seconds);
        stage().invisibleOn = false;
        stage().setHearts(1);
        addDummy(EntityKind::Wolf, hero().position());
        wait(8);
        EXPECT_EQ(hero().energy, 0);
        EXPECT_EQ(countResults(), 1);
        EXPECT_FALSE(game().gameContinueLayer);
    }
}

TEST_F(Bosses, WhatABossLeftInFlightEndsWithoutIt) {
    const std::pair<Arena, const char*> cases[] = {
        {ogre, "greenBall.png"}, {hoplin, "smallCarrot.png"}, {hoplin, "bigCarrot.png"}};
    for (const auto& [arena, picture] : cases) {
        SCOPED_TRACE(picture);
        enter(arena);
        stepUntil([name = picture] { return !enemiesShowing(name).empty(); }, 36000);
        stage().removeEnemy(boss());
        stage().boss = share(addDummy(EntityKind::Wolf, {})); // Frees the real one.
        wait(15);
        EXPECT_EQ(stage().enemies.size(), 1);
    }
}

TEST_F(Bosses, TheBeholdersLightAndBatsOutliveIt) {
    for (const float seconds : {1.5f, 2.5f}) {
        SCOPED_TRACE(seconds);
        enter(beholder);
        wait(seconds);
        const bool beamWasOut = isBeamOut();
        stage().removeEnemy(boss());
        stage().boss = share(addDummy(EntityKind::Wolf, {})); // Frees the real one.
        wait(3);
        EXPECT_EQ(countOf("bigLaserBall.png"), 1) << "only the charge ball stays";
        // A beam already out stays, and one not yet out does not come.
        EXPECT_EQ(isBeamOut(), beamWasOut);
    }
    enter(beholder);
    stepUntil([] { return stage().flyers.size() == 2; }, 1200);
    stage().removeEnemy(boss());
    stage().boss = share(addDummy(EntityKind::Wolf, {}));
    wait(3);
    EXPECT_EQ(stage().flyers.size(), 2) << "the wave stopped with its summoner";
}

TEST_F(Bosses, TheStepsThatNothingCallsStillWork) {
    enter(beholder);
    addShot({}, 1);
    stage().missileMoveDone(&stage().playerShots[0]);
    EXPECT_TRUE(stage().playerShots.empty());

    const Vec2 start = boss().position();
    // These two should set the boss moving and bring the map to (-1, -1).
    static_cast<Boss2&>(boss()).checkAllBatCleared();
    stage().shakeScreenEnd();
    wait(0.1f);
    EXPECT_NE(boss().position(), start);
    EXPECT_LT(distance(stage().tileMap->position(), {-1, -1}), 0.01f);
}

} // namespace
} // namespace quorvane
