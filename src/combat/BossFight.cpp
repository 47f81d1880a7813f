// A boss stage from the boss's entrance to the reward for its death.

#include "combat/bosses/Boss1.h"
#include "combat/bosses/Boss2.h"
#include "combat/bosses/Boss3.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

// The order is the meaning: initBoss() casts its number to this type, so 0 is the ogre and 3 the
// dragon girl.
enum class BossNumber { Ogre, Beholder, Hoplin, DragonGirl };

constexpr int developerBulletPower = 1000;
constexpr int firstWinCoins = 30;
constexpr int laterWinCoins = 1;
constexpr float lootSeconds = 5;
constexpr float resultDelaySeconds = 0.4f;

constexpr int dragonGirlEnergy = 5000;
constexpr int dragonGirlCoins = 50;
constexpr int dragonGirlFiveCoinPercent = 10;
constexpr Vec2 dragonGirlPosition{850, 128};

// Sets up what the three bosses with classes of their own have in common. The stage keeps a shared
// pointer besides the one given to the batch, so isBossDead() and the rewards can still read the
// boss after it has left the scene.
template <class Kind> Kind& addBoss(HelloWorld& stage) {
    const auto boss = std::make_shared<Kind>();
    // With stage 8 as the last one cleared, a boss on stage 9 carries 30 coins; once 9 is
    // recorded, it carries 1. This is settled when the boss appears, before its death records the
    // stage.
    const bool firstWin = game().currentStage > saved::lastClearedStage(game().currentTheme);
    boss->coinCount = firstWin ? firstWinCoins : laterWinCoins;
    boss->setTarget(stage.player);
    stage.enemies.add(*stage.entityBatch->addChild(boss));
    stage.boss = boss;
    return *boss;
}

// `movers` is the list handed to the boss besides the enemies: flyers for the beholder, others for
// Hoplin.
template <class Kind> void addFlyingBoss(HelloWorld& stage, EntityList<Droppable>& movers) {
    Kind& boss = addBoss<Kind>(stage);
    boss.initBoss(stage.enemies, movers, *stage.entityBatch, *stage.player);
    boss.setPosition(boss.getRandomPos());
    boss.randomAction();
}

/// She only stands there; the way to her is the fight.
void addDragonGirl(HelloWorld& stage) {
    // She is an ordinary enemy of the LizardMan kind with a picture of her own. Storing her in
    // `boss` is what makes isBossDead() and the boss fight's hit boxes apply to her stage.
    stage.boss = Droppable::createEnemy("dragonGirl.png", EntityKind::LizardMan, dragonGirlEnergy, 0, dragonGirlCoins,
                                        dragonGirlFiveCoinPercent, MoveType::None, MoveType::None, 0);
    stage.entityBatch->addChildAt(stage.boss, dragonGirlPosition);
    stage.walkers.add(*stage.boss);
    stage.enemies.add(*stage.boss);
}

} // namespace

void HelloWorld::initBoss(int number) {
    if (game().developerMode) {
        bulletPower = developerBulletPower;
    }
    // The ogre's case sets no title and relies on this one.
    const char* title = "OGRE";
    switch (static_cast<BossNumber>(number)) {
    case BossNumber::Ogre: addBoss<Boss1>(*this).initBoss(enemies, *entityBatch, *player); break;
    case BossNumber::Beholder:
        addFlyingBoss<Boss2>(*this, flyers);
        title = "BEHOLDER";
        break;
    case BossNumber::Hoplin:
        addFlyingBoss<Boss3>(*this, others);
        title = "HOPLIN";
        break;
    case BossNumber::DragonGirl:
        addDragonGirl(*this);
        title = "???";
        break;
    }
    game().getHudLayer()->displayBossEnergy(title);
}

bool HelloWorld::isBossDead() const {
    return boss && boss->energy <= 0;
}

void HelloWorld::createBossRewards() {
    // The clear is recorded before the wait for the loot, so it does not depend on the timers. The
    // result comes after 5 + 0.4 seconds.
    saved::recordStageCleared(game().currentTheme, game().currentStage);
    game().saveCoin();
    scheduleOnce<&HelloWorld::bossClear>(lootSeconds);
    for (int i = 0; i < starsPerStage; ++i) {
        stars.add(toss(Droppable::createStar(), boss->position()));
    }
    game().getHudLayer()->setBossEnergy(0);
    toss(Droppable::createKey(), boss->position());
}

void HelloWorld::bossClear() {
    // From here on isVulnerable() is false; during the loot seconds the hero could still be hurt.
    stageOver = true;
    player->holdPose();
    scheduleOnce<&HelloWorld::showSuccessLayer>(resultDelaySeconds);
}

} // namespace quorvane
