/*
 * Turns a map marker into live entities: the name selects a catalogue row, and the row's family
 * decides position, starting motion and the world lists it joins. The sprite batch and those lists
 * share its ownership. The world's updates then move the listed walkers and flyers, while
 * hoverers, balls and spiders run an endless action instead. The hero and the entity batch have to
 * exist before the first spawn, because addWatcher and create read them.
 */
#include "world/EnemySpawner.h"

#include "world/HelloWorld.h"

namespace quorvane {
namespace {

// Points
constexpr Vec2 hoverReach{0, 30};
constexpr Vec2 ballReach{48, 0};
constexpr Vec2 threadLength{0, 52};
constexpr int spiderStartSpread = 40;

// From one end of the way to the other
constexpr float hoverSeconds = 0.8f;
constexpr float climbSeconds = 1;
constexpr float shortestSwingSeconds = 0.5f;
constexpr float staggerStepSeconds = 0.1f;
constexpr float longestStaggerSeconds = 0.5f;

// The ends are fixed points, and both legs take the same time however long they are. A hoverer
// starts midway, so it covers 30 points in its first 0.8 seconds and 60 in each leg after that.
Action backAndForth(float seconds, Vec2 first, Vec2 second) {
    return repeatForever(sequence(moveTo(seconds, first), moveTo(seconds, second)));
}

} // namespace

bool EnemySpawner::spawn(std::string_view name, const MarkerCell& cell) {
    const EnemyEntry* entry = findEnemy(name);
    if (!entry) {
        return false;
    }
    // There is no default, so a compiler that checks enum switches can point out a new family;
    // without a case it would make nothing and still give true.
    switch (entry->family) {
    case EnemyFamily::Ground: addGroundEnemy(*entry, cell); break;
    case EnemyFamily::Flyer:
    case EnemyFamily::Hoverer: addFlyer(*entry, cell); break;
    case EnemyFamily::Swimmer: addSwimmer(*entry, cell); break;
    case EnemyFamily::Thorn: addHazard(*entry, cell.middle()); break;
    case EnemyFamily::ElectricBall: addElectricBall(*entry, cell); break;
    case EnemyFamily::Fire: addFire(*entry, cell); break;
    case EnemyFamily::Spider: addSpider(*entry, cell); break;
    case EnemyFamily::ThornDrop: world.walkers.add(addWatcher(*entry, cell.topLeft())); break;
    case EnemyFamily::Turret: addTurret(*entry, cell); break;
    }
    return true;
}

Droppable& EnemySpawner::create(const EnemyEntry& entry, Vec2 position) {
    const MoveOrder orderOnSight = entry.fires ? MoveOrder::StandAndFire : MoveOrder::None;
    auto made = Droppable::createEnemy(entry.picture, entry.kind, entry.energyOnStage(stage),
                                       static_cast<float>(entry.speed), entry.coins, entry.fiveCoinPercent,
                                       entry.moveType, entry.moveTypeOnSight, 0, orderOnSight, entry.sightRange);
    Droppable& enemy = *world.entityBatch->addChildAt(std::move(made), position);
    // A hit nudges both, and an enemy that no update moves would otherwise keep the map's origin here.
    enemy.desiredPosition = position;
    if (!entry.animation.empty()) {
        enemy.runAnimation(entry.animation, true);
    }
    if (entry.fires) {
        world.shooters.add(enemy);
    }
    return enemy;
}

Droppable& EnemySpawner::addWatcher(const EnemyEntry& entry, Vec2 position) {
    Droppable& enemy = create(entry, position);
    enemy.setTarget(world.player);
    world.enemies.add(enemy);
    return enemy;
}

Droppable& EnemySpawner::addHazard(const EnemyEntry& entry, Vec2 position) {
    Droppable& hazard = create(entry, position);
    hazard.unhittable = true;
    world.enemies.add(hazard);
    return hazard;
}

void EnemySpawner::addGroundEnemy(const EnemyEntry& entry, const MarkerCell& cell) {
    Droppable& enemy = addWatcher(entry, cell.topLeft());
    enemy.setOrder(MoveOrder::WalkLeft);
    world.walkers.add(enemy);
}

void EnemySpawner::addFlyer(const EnemyEntry& entry, const MarkerCell& cell) {
    Droppable& flyer = addWatcher(entry, cell.topLeft());
    flyer.animState = AnimState::Airborne;
    // The action moves a hoverer by itself. In the flyers' list an update would move it as well,
    // and the two would pull against each other.
    if (entry.family == EnemyFamily::Hoverer) {
        flyer.run(backAndForth(hoverSeconds, cell.topLeft() + hoverReach, cell.topLeft() - hoverReach));
    } else {
        world.flyers.add(flyer);
    }
}

void EnemySpawner::addSwimmer(const EnemyEntry& entry, const MarkerCell& cell) {
    Droppable& swimmer = addWatcher(entry, cell.middle() + Vec2{4, -2});
    world.waterCreatures.add(swimmer);
    world.flyers.add(swimmer);
}

/// Each ball swings a little slower than the one before, so that a row of them opens gaps.
void EnemySpawner::addElectricBall(const EnemyEntry& entry, const MarkerCell& cell) {
    float& stagger = world.electricBallStagger;
    stagger += staggerStepSeconds;
    // Going one way takes 0.6 seconds for the first ball of a world, then 0.7 and so on to 1.0;
    // the sixth passes the limit and starts over at 0.5.
    if (stagger > longestStaggerSeconds) {
        stagger = 0;
    }
    Droppable& ball = addHazard(entry, cell.middle());
    ball.setTag(shotProofTag);
    ball.run(backAndForth(shortestSwingSeconds + stagger, cell.middle() - ballReach, cell.middle() + ballReach));
}

void EnemySpawner::addFire(const EnemyEntry& entry, const MarkerCell& cell) {
    addHazard(entry, cell.middle() + Vec2{4, -2});
    addHazard(entry, cell.middle() + Vec2{-4, -2});
}

void EnemySpawner::addSpider(const EnemyEntry& entry, const MarkerCell& cell) {
    // The start lies on the thread, as the spread of 40 is less than its 52 points. With 12 here,
    // the spider first climbs 40 points to the anchor, the upper end, then goes the full 52 each
    // way.
    const auto headStart = static_cast<float>(randomBelow(spiderStartSpread));
    Droppable& spider = addWatcher(entry, cell.hook() + Vec2{0, headStart});
    spider.unhittable = true;
    spider.threadEnd = cell.hook();
    spider.threadAnchor = cell.hook() + threadLength;
    spider.run(backAndForth(climbSeconds, spider.threadAnchor, spider.threadEnd));
    world.spiders.add(spider);
}

/// Not among the enemies: it can be neither shot nor bumped into.
void EnemySpawner::addTurret(const EnemyEntry& entry, const MarkerCell& cell) {
    // Made with create because addWatcher would list it among the enemies; its target is therefore
    // set here. Its row fires, so create has already put it among the shooters.
    Droppable& turret = create(entry, cell.topLeft());
    turret.setOrder(MoveOrder::StandAndFire);
    turret.setTarget(world.player);
    world.walkers.add(turret);
}

} // namespace quorvane
