// What each firing enemy shoots, and how often.

#include "combat/Pigeon.h"
#include "combat/Shots.h"
#include "core/GameManager.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

struct EnemyGun {
    EntityKind kind;
    float intervalSeconds;
    const char* picture;
    float speed;
    /// From an enemy that faces right.
    Vec2 muzzle;
};

// An enemy fires only if its kind has a row here; for any other, gunOf() gives null and the fire
// loop passes it by.
constexpr std::array<EnemyGun, 9> enemyGuns{{
    {EntityKind::Dog, 2, "greenBall.png", 100, {0, 0}},
    {EntityKind::Snake, 2, "greenBall.png", 150, {0, 4}},
    {EntityKind::Chick, 2, "greenBall.png", 150, {10, 2}},
    {EntityKind::Battery, 2, "electricBall1.png", 150, {10, 2}},
    {EntityKind::FlyingRabbit, 2, "smallCarrot.png", 150, {10, 2}},
    {EntityKind::Pigeon, 2, "greenBall.png", 150, {10, 2}},
    {EntityKind::StandingGun, 0.25f, "fishMissile.png", 300, {0, 0}},
    {EntityKind::LizardGun, 0.9f, "bee1.png", 30, {0, 0}},
    {EntityKind::ArmorLizardGun, 0.9f, "bee1.png", 30, {0, 0}},
}};

const EnemyGun* gunOf(EntityKind kind) {
    const auto gun = std::find_if(enemyGuns.begin(), enemyGuns.end(), [&](auto& row) { return row.kind == kind; });
    return gun == enemyGuns.end() ? nullptr : &*gun;
}

void strikeFiringPose(Droppable& shooter) {
    if (shooter.kind == EntityKind::Dog) {
        shooter.runAnimation("dogFire", false);
    } else if (shooter.kind == EntityKind::Pigeon) {
        Pigeon::displayFireFrame(shooter);
    }
}

void makeSpark(Droppable& shot) {
    shot.setScale(0.5f);
    shot.run(repeatForever(rotateBy(0.5f, 360)));
    shot.runAnimation("electricBall", true);
}

void aim(Droppable& shot, double degrees) {
    // The heading drops the fraction and the picture keeps it, turned the other way: 37.8 degrees
    // give heading 37 and rotation -37.8.
    shot.heading = static_cast<int>(degrees);
    shot.setRotation(static_cast<float>(-degrees));
}

void makeFish(Droppable& shot, const Droppable& hero) {
    shot.setRotation(0); // Turned as well as mirrored, it would fly tail first.
    // The qualified name calls Sprite's own version, not one that Droppable may put in its place.
    // The fish is mirrored when the hero is to its left.
    shot.Sprite::setFlippedX(hero.position().x < shot.position().x);
}

void makeBee(Droppable& shot, Droppable& hero) {
    // The target does more than guide the bee: enemyFireLoop() sorts a shot that has one into the
    // homing shots.
    shot.target = &hero;
    shot.runAnimation("bee", true);
    shot.unhittable = false;
}

std::shared_ptr<Droppable> createShot(const EnemyGun& gun, const Droppable& shooter, Droppable& hero) {
    const int heading = gun.kind == EntityKind::ArmorLizardGun ? headingUp : headingOf(shooter);
    auto shot = createEnemyShot(gun.picture, heading, gun.speed);
    // The position has to be set before the switch, since makeFish() compares it with the hero's.
    // The muzzle is given for an enemy facing right, and ahead() fits it to the shooter.
    shot->setPosition(shooter.position() + ahead(shooter, gun.muzzle));
    switch (gun.kind) {
    case EntityKind::Battery: makeSpark(*shot); break;
    case EntityKind::FlyingRabbit: aim(*shot, GameManager::getAngle(hero.position(), shooter.position())); break;
    case EntityKind::StandingGun: makeFish(*shot, hero); break;
    case EntityKind::LizardGun:
    case EntityKind::ArmorLizardGun: makeBee(*shot, hero); break;
    default: break;
    }
    return shot;
}

} // namespace

void HelloWorld::enemyFireLoop(float dt) {
    for (Droppable& shooter : shooters) {
        // The countdown runs only while the enemy stands and fires. Under any other order it
        // pauses and later goes on from what was left.
        if (shooter.lastOrder != MoveOrder::StandAndFire) {
            continue;
        }
        shooter.fireInterval -= dt;
        const EnemyGun* gun = gunOf(shooter.kind);
        if (shooter.fireInterval > 0 || !gun) {
            continue;
        }
        // The interval starts afresh, and time overshot is not carried over: at 0.1 seconds a
        // frame, 0.25 goes to 0.15, 0.05 and -0.05, so the gun fires every 0.3 seconds.
        shooter.fireInterval = gun->intervalSeconds;
        strikeFiringPose(shooter);
        Droppable& shot = *entityBatch->addChild(createShot(*gun, shooter, *player));
        (shot.target ? homingShots : others).add(shot);
        // Each shot is in two lists: one according to how it flies, and this one, through which
        // touchEnemies() lets it hurt the hero.
        enemies.add(shot);
    }
}

} // namespace quorvane
