// The hero's shots against the enemies.

#include "combat/AchievementCounters.h"
#include "core/GameManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

// Of ten equally likely rolls, 8 and 9 are critical.
constexpr int ordinaryHitsInTen = 8;
constexpr float leastSpreadDamage = 10;
constexpr float certainShare = 0.8f; // of a spread hit's damage
constexpr float randomShare = 0.2f;
constexpr float recoil = 2; // points, backwards and upwards

/// The first in the list that the shot touches and can hurt.
Droppable* findVictim(const Droppable& shot, const EntityList<Droppable>& enemies,
                      const std::vector<Droppable*>& killed) {
    const Rect shotBox = centredBox(shot);
    for (Droppable& enemy : enemies) {
        // An enemy killed earlier in the same frame is still in the list. Without the last test it
        // would swallow further shots and pay its rewards twice.
        if (!enemy.unhittable && enemy.tag() != shotProofTag && isAboutLevel(enemy, shot) &&
            centredBox(enemy).intersects(shotBox) && std::find(killed.begin(), killed.end(), &enemy) == killed.end()) {
            return &enemy;
        }
    }
    return nullptr;
}

// Power 15 on a critical hit becomes 30, then 24 plus 0 to 5, and the Indian costume doubles that
// to 48 to 58. Damage under 10 skips the spread, which also keeps the random range at 2 or more.
int rollDamage(int power, bool critical, CostumeIndex costume) {
    auto damage = static_cast<float>(power);
    if (critical) {
        damage *= 2;
    }
    if (damage >= leastSpreadDamage) {
        damage = certainShare * damage + static_cast<float>(randomBelow(static_cast<int>(randomShare * damage)));
    }
    if (costume == CostumeIndex::Indian) {
        damage *= 2;
    }
    return static_cast<int>(damage);
}

// Pushes the enemy away from where it looks. Position and desired position get the same nudge, so
// neither undoes the other's offset.
void flinch(Droppable& enemy) {
    const Vec2 nudge{enemy.facingLeft ? recoil : -recoil, recoil};
    enemy.desiredPosition += nudge;
    enemy.setPosition(enemy.position() + nudge);
}

// The total counts every kind, and the sum stops at the limit instead of wrapping. Iron wolves
// raise only the total, not the beast hunter's count.
void countKill(EntityKind kind) {
    game().setIntegerForKey(saved::killCount, saturatingSum(game().getIntegerForKey(saved::killCount, 0), 1));
    switch (kind) {
    case EntityKind::Wolf: bumpAchievement(AchievementId::BeastHunter); break;
    case EntityKind::Bat: bumpAchievement(AchievementId::Batman); break;
    case EntityKind::RollingSnail: bumpAchievement(AchievementId::SlowSlowQuick); break;
    case EntityKind::Piranha:
    case EntityKind::Dugong:
    case EntityKind::LightFish: bumpAchievement(AchievementId::FisherMan); break;
    // Bees are the only shots that can be shot down.
    case EntityKind::Projectile: bumpAchievement(AchievementId::QueenBee); break;
    default: break;
    }
}

} // namespace

void HelloWorld::missileUpdate(float /*dt*/) {
    if (stageOver) {
        return;
    }
    // The dead are gathered here and removed after the loop, so that `enemies` stays whole while
    // shots are still being matched against it.
    std::vector<Droppable*> killed;
    for (Droppable& shot : playerShots) {
        if (Droppable* enemy = findVictim(shot, enemies, killed)) {
            hit(*enemy, shot.energy);
            // A shot is spent on its first victim. This removes from the list being walked, which
            // EntityList has to allow.
            removeShot(shot);
            if (enemy->energy <= 0) {
                killed.push_back(enemy);
            }
        }
    }
    for (Droppable* enemy : killed) {
        if (enemy == boss.get()) {
            hasKey = true;
            createBossRewards();
            bumpAchievement(AchievementId::MonsterHunter);
        }
        removeEnemy(*enemy);
    }
}

void HelloWorld::hit(Droppable& enemy, int power) {
    const int damage = wound(enemy, power);
    game().playSoundEffect(SoundId::MachineGun2);
    showDamage(enemy.position(), damage);
    // Being hit counts as finding the hero, even for an enemy that had not noticed him. The Boss
    // constructor sets both types to Patrol, so a boss with those values passes this by.
    if (enemy.moveType != enemy.moveTypeOnSight) {
        enemy.doActionAfterFindTarget();
    }
    if (enemy.energy <= 0) {
        runEffect(EffectType::Explosion, enemy.position());
        createRewards(enemy);
        countKill(enemy.kind);
    } else {
        enemy.blinkForAWhile();
    }
    runEffect(EffectType::BulletHit, enemy.position());
}

int HelloWorld::wound(Droppable& enemy, int power) {
    const bool critical = randomBelow(10) >= ordinaryHitsInTen;
    if (critical) {
        showCritical(enemy.position());
        shakeScreen();
    }
    const int damage = rollDamage(power, critical, player->costume);
    enemy.energy -= damage;
    enemy.showEnergy();
    if (&enemy == boss.get()) {
        // Multiplying by 100.0 first keeps the fraction until the cast: 45 of 200 is shown as 22
        // percent. The boss gets this bar in place of the recoil.
        game().getHudLayer()->setBossEnergy(static_cast<int>(enemy.energy * 100.0 / enemy.maxEnergy));
    } else {
        flinch(enemy);
    }
    return damage;
}

void HelloWorld::removeEnemy(Droppable& enemy) {
    // Targets are raw pointers, so they are cleared first; otherwise a homing shot would go on
    // steering by an enemy that has left.
    for (Droppable& shot : homingShots) {
        if (shot.target == &enemy) {
            shot.target = nullptr;
        }
    }
    enemy.removeFromParent();
    // No list is asked whether it holds the enemy, so remove() must accept one that it lacks.
    for (EntityList<Droppable>* list :
         {&enemies, &walkers, &flyers, &homingShots, &waterCreatures, &shooters, &others, &spiders}) {
        list->remove(enemy);
    }
}

} // namespace quorvane
