/*
 * Puts the hero in small text maps and checks what he gets from the things he touches: coins and
 * other pickups, a spring, vehicles, a door switch, wolves and a bubble. The tests load a map,
 * bring the hero to the object by held keys, a teleport or a fall, and then read the stage, the
 * hero and the achievement counters. Handles show whether a sprite still exists after the stage
 * has dropped it from a list.
 */
#include "combat/CombatTest.h"

namespace quorvane {
namespace {

using Pickups = CombatTest;

// Hearts are lowered to 1 so that a refill can be seen, and coins are compared with the balance
// before the walk. The paid market has to yield 12 coins where the free one yields 6.
TEST_F(Pickups, EachDoesItsWorkOnce) {
    for (const auto& [market, coins] : {std::pair{MarketId::GooglePlayFree, 6}, {MarketId::GooglePlayPaid, 12}}) {
        restart();
        playSettled(room("..P.oO*K+"));
        game().marketId = market;
        const int before = game().getCoin();
        stage().setHearts(1);
        hold({.right = true}, 90);
        EXPECT_EQ(game().getCoin() - before, coins);
        EXPECT_EQ(stage().starCount, 1);
        EXPECT_EQ(counter(AchievementId::StarCollector), 1);
        EXPECT_TRUE(stage().hasKey);
        EXPECT_EQ(hero().energy, hero().maxEnergy);
        EXPECT_TRUE(stage().pickups.empty());
    }
}

TEST_F(Pickups, ACollectedDropIsFreed) {
    playSettled(room("..P"));
    Droppable& wolf = addDummy(EntityKind::Wolf, hero().position());
    wolf.coinCount = 1;
    stage().createRewards(wolf);
    stage().removeEnemy(wolf);
    // A handle tests false once its sprite is gone, so the last check fails if anything keeps the
    // collected coin alive.
    const Handle<Sprite> coin = &stage().pickups.back();
    step();
    EXPECT_FALSE(coin);
}

TEST_F(Pickups, ASpringThrowsOnlyAFallingHero) {
    playSettled(room("..P.J"));
    const Vec2 spring{stage().helpers[0].position().x, hero().position().y};
    teleport(spring);
    step(30);
    EXPECT_TRUE(hero().onGround);

    teleport(spring + Vec2{0, 20});
    // He is still falling here. Waiting for upward speed first keeps the next wait from ending at
    // once; that one then stops at the top of the jump.
    stepUntil([] { return hero().velocity.y > 0; });
    stepUntil([] { return hero().velocity.y <= 0; });
    EXPECT_NEAR(hero().position().y - spring.y, 100, 10);
}

TEST_F(Pickups, TheGoliathLendsItsCannonAndTurnsHimRight) {
    arm(WeaponKind::RocketLauncher);
    wear(CostumeIndex::Mithril);
    playSettled(room("..P......G"));
    // Turns him left first, so that facing right afterwards can only come from mounting.
    hold({.left = true}, 2);
    teleport(stage().helpers[0].position() + Vec2{0, 40});
    hold({}, 40);
    ASSERT_EQ(hero().vehicle, VehicleType::Goliath);
    EXPECT_FALSE(hero().facingLeft || hero().isFlippedX() || hero().body->isFlippedX());
    EXPECT_EQ(hero().speed, 60);
    EXPECT_TRUE(stage().helpers.empty() && stage().others.empty());

    hold({.fire = true}, 1);
    // With the launcher armed, 11 damage and no homing shot show that the vehicle's cannon fired.
    // Getting off must bring back the launcher's 75 and the walking speed of 110.
    EXPECT_EQ(stage().playerShots[0].energy, 11);
    EXPECT_TRUE(stage().homingShots.empty());
    stage().getOffVehicle();
    EXPECT_EQ(stage().bulletPower, 75);
    EXPECT_EQ(hero().speed, 110);
}

TEST_F(Pickups, ARiderMountsNothingElse) {
    playSettled(room("..P...B.......G"));
    for (int mounts = 0; mounts < 2; ++mounts) {
        // In the first round this is the board, which leaves the list when mounted. In the second
        // it is the Goliath, which must stay there.
        teleport(stage().helpers[0].position() + Vec2{0, 40});
        step(40);
        EXPECT_EQ(hero().vehicle, VehicleType::SuperBoard);
        ASSERT_EQ(stage().helpers.size(), 1);
    }
}

TEST_F(Pickups, ASwitchTogglesItsDoorOnceForEachTouch) {
    TextMap map = room("..P....1");
    map.doors = {{.number = 1, .column = 20, .row = 4}};
    playSettled(map);
    const Vec2 away = hero().position();
    for (const bool open : {true, false}) {
        teleport({stage().triggerDoors[0].trigger->position().x, away.y});
        // Ten frames on the trigger must count as one touch. Only stepping away, as below, makes
        // the next touch a new one.
        step(10);
        EXPECT_EQ(stage().triggerDoors[0].isOpen, open);
        EXPECT_EQ(stage().stageTiles->gidAt(20, 5) == 0, open);
        teleport(away);
        step();
    }
}

TEST_F(Pickups, TheBunnyTemptsEachNearWolfOnce) {
    for (const CostumeIndex costume : {CostumeIndex::Bunny, CostumeIndex::Pimo}) {
        restart();
        wear(costume);
        playSettled(room("..........P"));
        stage().setHearts(1);
        const Vec2 at = hero().position();
        // Only this wolf and the fast iron one count: 80 is just out of reach, a dog is no wolf,
        // and the last is unhittable. Two tempted wolves raise the energy from 1 to 3, and one of
        // them shows the picture.
        addDummy(EntityKind::Wolf, at + Vec2{79.9f, 0});
        addDummy(EntityKind::FastIronWolf, at + Vec2{-60, 0});
        addDummy(EntityKind::IronWolf, at + Vec2{80, 0});
        addDummy(EntityKind::Dog, at + Vec2{60, 0});
        addDummy(EntityKind::Wolf, at + Vec2{60, 0}).unhittable = true; // as the beholder's beam is
        wait(1);
        const int tempted = costume == CostumeIndex::Bunny ? 2 : 0;
        EXPECT_EQ(counter(AchievementId::FemmeFatale), tempted);
        EXPECT_EQ(hero().energy, 1 + tempted);
        EXPECT_EQ(enemiesShowing("wolfTemptation.png").size(), tempted / 2);
    }
}

TEST_F(Pickups, BubblesRiseAndPopAtTheSurface) {
    play({{"#.................#", "#..P..............#", "#############~~~~~#", "#############~~~~~#",
           "#############~~x~~#", "###################", "###################"},
          {{'x', enemy("Dugong")}}});
    stepUntil([] { return !stage().bubbles.empty(); });
    const Handle<Sprite> bubble = &stage().bubbles[0];
    // The bubble leaves the list before its sprite is freed, so its height can still be read
    // through the handle.
    stepUntil([&] { return !stage().bubbles.contains(*bubble); });
    EXPECT_NEAR(bubble->position().y, 80, 2);
    stepUntil([&] { return !bubble; }, 60);
}

} // namespace
} // namespace quorvane
