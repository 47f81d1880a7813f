/*
 * Supplies the moves that bosses share, mostly as actions that a derived boss strings into
 * sequences. joinStage() must come before anything that throws or looks for the hero, since the
 * pointers it sets start as null. A missile joins the enemy list, flies through the hero's place
 * and on, and then takes itself out of both list and stage.
 */
#include "combat/bosses/Boss.h"

#include "combat/Shots.h"

namespace quorvane {
namespace {

constexpr int bossFiveCoinPercent = 50;
constexpr int bossSightRange = 100; // points
constexpr float calmRestSeconds = 2;
constexpr float enragedRestSeconds = 0.5f;

constexpr float throwSeconds = 3;
constexpr float throwRangeInArenas = 1.5f;
constexpr Vec2 handOffset{0, -10};

} // namespace

Boss::Boss(std::string_view picture, EntityKind kind, int energy, const Arena& arena, const char* missilePicture)
    : Droppable(picture, kind, energy, 0), arenaWidth(arena.width), arenaHeight(arena.height),
      arenaBottom(arena.bottom), arenaLeft(arena.left), missilePicture(missilePicture) {
    type = EntityType::Enemy;
    moveType = MoveType::Patrol;
    moveTypeInitial = MoveType::Patrol;
    moveTypeOnSight = MoveType::Patrol;
    fiveCoinPercent = bossFiveCoinPercent;
    sightRange = bossSightRange;
}

void Boss::joinStage(EntityList<Droppable>& enemies, SpriteBatch& entityBatch, Droppable& player) {
    enemyList = &enemies;
    batch = &entityBatch;
    hero = &player;
}

Droppable& Boss::addHazard(std::shared_ptr<Droppable> hazard, Vec2 position) {
    enemyList->add(*hazard);
    return *batch->addChildAt(std::move(hazard), position);
}

void Boss::bossFire() {
    Droppable& missile = addHazard(createEnemyShot(missilePicture, headingRight, 1), position() + handOffset);
    // The callback copies the list's pointer and not `this`, because the missile may land after
    // the boss is gone.
    missile.run(sequence(moveTo(throwSeconds, throwGoal()),
                         call([enemies = enemyList](Node& node) { bossFireDone(*enemies, node); })));
}

Vec2 Boss::throwGoal() const {
    // In the hall this is 1.5 * 400 = 600 points. The flight always takes 3 seconds, so a wider
    // arena means a faster missile.
    const float range = throwRangeInArenas * static_cast<float>(arenaWidth);
    const Vec2 toHero = hero->position() - position();
    const float gap = toHero.length();
    // With the hero exactly here there is no direction to divide by, so the throw goes straight
    // ahead.
    if (gap == 0) {
        return position() + ahead(*this, {range, 0});
    }
    // Stretches the line to the hero to the full range: 30 across and 40 up is a gap of 50, and a
    // range of 600 makes it 360 and 480.
    return position() + Vec2{range * toHero.x / gap, range * toHero.y / gap};
}

void Boss::bossFireDone(EntityList<Droppable>& enemies, Node& missile) {
    missile.removeFromParent();
    enemies.remove(missile);
}

void Boss::showBlast(SpriteBatch& batch, Vec2 position, int z) {
    batch.addChildAt(Sprite::fromFrame("whiteExplode1.png"), position, z)->run(thenRemove(animate("whiteExplode")));
}

Action Boss::thenRemove(Action action) {
    return sequence(std::move(action), call(&Boss::spriteMoveDone));
}

void Boss::spriteMoveDone(Node& node) {
    node.removeFromParent();
}

// Draws the lower left corner, then shifts to the centre. In the hall a picture 40 wide gets a
// corner from 16 to 375 and a centre from 36 to 395. The picture must be smaller than the arena
// both ways.
Vec2 Boss::randomPlaceFor(Size picture) const {
    const int x = arenaLeft + randomBelow(arenaWidth - static_cast<int>(picture.width));
    const int y = arenaBottom + randomBelow(arenaHeight - static_cast<int>(picture.height));
    return Vec2{static_cast<float>(x), static_cast<float>(y)} + picture.centre();
}

// Keeps the speed even over any distance: 200 points at 0.01 take 2 seconds. The distance is
// measured when the action is built, so build it where the flight starts.
Action Boss::flightTo(Vec2 goal, float secondsPerPoint) const {
    return moveTo(distance(position(), goal) * secondsPerPoint, goal);
}

// The length is fixed when the action is built; rage that starts later shortens only the next
// rest.
Action Boss::rest() const {
    return delay(isEnraged() ? enragedRestSeconds : calmRestSeconds);
}

void Boss::face(bool left) {
    facingLeft = left;
    Sprite::setFlippedX(left);
}

void Boss::faceHero() {
    face(position().x > hero->position().x);
}

} // namespace quorvane
