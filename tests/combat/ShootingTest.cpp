/*
 * Checks gunfire in both directions: the damage, pace and course of the hero's shots, what they
 * hit and what a kill counts for, and the shots that enemies fire back. Some tests hold the fire
 * key and read the stage's shot lists, while others place shots right on dummies to leave aiming
 * out. Homing shots are listed a second time beside the ordinary ones, and the tests use that to
 * tell guided shots from straight ones.
 */
#include "combat/CombatTest.h"

namespace quorvane {
namespace {

using Shooting = CombatTest;
using enum WeaponKind;

// Dummies and shots are put on this same spot, so they meet in the next step wherever the hero
// stands.
constexpr Vec2 farAway{400, 100};

TEST_F(Shooting, EachWeaponHasItsDamageRateAndCourse) {
    const struct {
        WeaponKind weapon;
        int powerLevel;
        int rateLevel;
        int damage;
        // Counted from one shot to the next while the key stays down, so the gun at rate level 1
        // fires every 62 frames.
        int framesBetweenPulls;
        // One entry for each shot of a single pull, in firing order. The double gun sends two, at
        // 0 and 30 degrees, and each carries the full damage.
        std::vector<int> headings;
    } cases[] = {
        {Gun, 0, 1, 3, 62, {0}},           {Gun, 8, 7, 8, 17, {0}},
        {DoubleGun, 1, 3, 9, 47, {0, 30}}, {DoubleGun, 8, 5, 23, 32, {0, 30}},
        {FlameGun, 4, 1, 5, 3, {0}},       {RocketLauncher, 1, 1, 75, 74, {0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << static_cast<int>(row.weapon) << " at " << row.powerLevel);
        arm(row.weapon, row.powerLevel, row.rateLevel);
        playSettled(room("..P"));
        hold({.fire = true}, 1);
        std::vector<int> headings;
        for (const Droppable& shot : stage().playerShots) {
            headings.push_back(shot.heading);
            EXPECT_EQ(shot.energy, row.damage);
        }
        EXPECT_EQ(headings, row.headings);
        EXPECT_EQ(stage().homingShots.size(), row.weapon == RocketLauncher ? 1 : 0);
        step();
        // The cooldown equals the interval only on the frame of a shot. The step before this line
        // moves off the first shot's frame, and the 1 adds that step to the count.
        EXPECT_EQ(1 + stepUntil([] { return stage().fireCooldown == hero().fireInterval; }), row.framesBetweenPulls);
        // The fire key is still down after hold(), and it would fire into the next row's room.
        game().keyStates = {};
    }
}

TEST_F(Shooting, DamageIsDoubledSpreadAndDoubledAgain) {
    const struct {
        int power;
        CostumeIndex costume;
        // The sets fit one pattern: the power counts once or twice, a result of 10 or more loses
        // between 1 and a fifth of itself, and the Indian costume makes it twice as much less one.
        // Power 11 becomes 11 or 22, then 9 to 10 or 18 to 21, and finally 17 and 19 or 35, 37, 39
        // and 41.
        std::set<int> damages;
    } cases[] = {
        {4, CostumeIndex::Pimo, {4, 8}},
        {5, CostumeIndex::Pimo, {5, 8, 9}},
        {10, CostumeIndex::Pimo, {8, 9, 16, 17, 18, 19}},
        {11, CostumeIndex::Indian, {17, 19, 35, 37, 39, 41}},
    };
    for (const auto& row : cases) {
        wear(row.costume);
        play(room("..P"));
        Droppable& dummy = addDummy(EntityKind::LizardMan, farAway, 100000);
        std::set<int> damages;
        // The damage varies by chance and the sets must match exactly, so there have to be enough
        // hits for each value to turn up. The dummy's energy outlasts them: 200 hits of 41 take
        // 8200.
        for (int hit = 0; hit < 200; ++hit) {
            const int before = dummy.energy;
            addShot(dummy.position(), row.power);
            step();
            damages.insert(before - dummy.energy);
        }
        EXPECT_EQ(damages, row.damages) << "power " << row.power;
        wait(0.3f);
        // Hits in quick succession start shakes that overlap, and the map must still come back to
        // its resting place.
        EXPECT_LT(distance(stage().tileMap->position(), {0, -1}), 0.01f) << "shakes have added up";
    }
}

// All four dummies share one spot. The first shot has to pass two of them and kill the wolf; the
// second must ignore the dead wolf and hurt the lizard man behind it. The wolf's three coins and
// its kill may therefore appear only once.
TEST_F(Shooting, AShotPassesWhatItCannotHurtAndAKillCountsOnce) {
    play(room("..P"));
    addDummy(EntityKind::RedThorn, farAway).unhittable = true;
    addDummy(EntityKind::ElectricBall, farAway).setTag(shotProofTag);
    addDummy(EntityKind::Wolf, farAway, 1).coinCount = 3;
    const Droppable& behind = addDummy(EntityKind::LizardMan, farAway, 100);
    addShot(farAway, 1);
    addShot(farAway, 1);
    step();
    EXPECT_EQ(stage().enemies.size(), 3);
    EXPECT_EQ(stage().enemies[0].energy + stage().enemies[1].energy, 20);
    EXPECT_LT(behind.energy, 100);
    EXPECT_EQ(stage().pickups.size(), 3);
    EXPECT_EQ(counter(AchievementId::BeastHunter), 1);
    EXPECT_EQ(game().getIntegerForKey("KC", 0), 1);
    EXPECT_TRUE(stage().playerShots.empty());
}

TEST_F(Shooting, KillsCountTowardsTheirOwnAchievement) {
    const std::pair<EntityKind, AchievementId> cases[] = {
        {EntityKind::Bat, AchievementId::Batman},          {EntityKind::RollingSnail, AchievementId::SlowSlowQuick},
        {EntityKind::Piranha, AchievementId::FisherMan},   {EntityKind::Dugong, AchievementId::FisherMan},
        {EntityKind::LightFish, AchievementId::FisherMan}, {EntityKind::Projectile, AchievementId::QueenBee},
    };
    play(room("..P"));
    for (const auto& [kind, id] : cases) {
        // Three kinds feed the same fishing achievement, so only the increase is compared.
        const int before = counter(id);
        addDummy(kind, farAway, 1);
        addShot(farAway, 1);
        step();
        EXPECT_EQ(counter(id), before + 1) << "kind " << static_cast<int>(kind);
    }
}

TEST_F(Shooting, RocketsChaseTheNearestEnemyUntilItDies) {
    arm(RocketLauncher, 1, 8);
    playSettled(room("..P"));
    // The nearest of all, but unhittable, so no rocket may choose it. The wolf at {150, 70} is
    // about 166 away and comes before the one at 500.
    addDummy(EntityKind::RedThorn, hero().position() + Vec2{-30, 0}).unhittable = true;
    const Droppable& further = addDummy(EntityKind::Wolf, hero().position() + Vec2{500, 0});
    const Handle<Droppable> nearer = &addDummy(EntityKind::Wolf, hero().position() + Vec2{150, 70});
    hold({.fire = true}, 30);
    ASSERT_EQ(stage().homingShots.size(), 2);
    EXPECT_EQ(stage().homingShots[1].target.get(), nearer.get());
    game().keyStates = {};
    stepUntil([&] { return !nearer; });
    // A rocket still in flight is left without a target when its wolf dies, while the stage
    // already names the further wolf for new ones.
    EXPECT_FALSE(stage().homingShots[0].target);
    EXPECT_EQ(stage().getChasingTarget(), &further);
}

TEST_F(Shooting, AFightLeavesNothingBehind) {
    arm(FlameGun, 8);
    playSettled(room("..P"));
    // Both counts are taken before the victim is added, so its own nodes must be gone at the end
    // as well as the flames and any effects.
    const std::size_t sprites = stage().entityBatch->children().size();
    const std::size_t mapNodes = stage().tileMap->children().size();
    const Handle<Droppable> victim = &addDummy(EntityKind::Wolf, hero().position() + Vec2{50, 0}, 100);
    hold({.fire = true}, 120);
    const Handle<Droppable> flame = &stage().playerShots.back();
    hold({}, 120);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(flame);
    EXPECT_EQ(stage().entityBatch->children().size(), sprites);
    EXPECT_EQ(stage().tileMap->children().size(), mapNodes);
}

TEST_F(Shooting, EachFiringEnemyHasItsShotAndPace) {
    const struct {
        const char* name;
        const char* picture;
        int heading;
        int speed;
        float seconds;
        // Guided shots are the ones the hero can shoot down; the straight ones are unhittable.
        bool guided = false;
    } cases[] = {
        {"Dog", "greenBall.png", 180, 100, 2},
        {"Snake", "greenBall.png", 180, 150, 2},
        {"Chick", "greenBall.png", 180, 150, 2},
        {"Pigeon", "greenBall.png", 180, 150, 2},
        {"Battery", "electricBall1.png", 180, 150, 2},
        {"FlyingRabbit", "smallCarrot.png", -177, 150, 2},
        {"StandingGun", "fishMissile.png", 180, 300, 0.25f},
        {"LizardGun", "bee1.png", 180, 30, 0.9f, true},
        {"ArmorLizardGun", "bee1.png", 90, 30, 0.9f, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        play(room("..P....x", enemy(row.name)));
        stage().useInvisible();
        Droppable& shooter = stage().shooters.back();
        // Standing still, the shooter keeps its direction to the hero, on which the expected
        // heading depends.
        shooter.speed = 0;
        // The first shot may leave before the shooter has turned round.
        wait(0.55f);
        // An enemy's fireInterval itself runs down and jumps back to the full value when it fires.
        // Seeing it lower first makes sure that the next full value marks a new shot, which is
        // then the last enemy in the list.
        stepUntil([&] { return shooter.fireInterval < row.seconds; });
        stepUntil([&] { return shooter.fireInterval == row.seconds; });
        const Droppable& shot = stage().enemies.back();
        EXPECT_EQ(shot.frame(), assets().frame(row.picture));
        EXPECT_NEAR(shot.heading, row.heading, 3);
        EXPECT_EQ(shot.speed, row.speed);
        EXPECT_EQ(shot.unhittable, !row.guided);
        EXPECT_EQ(stage().homingShots.contains(shot), row.guided);
    }
}

} // namespace
} // namespace quorvane
