/*
 * Settles the step an entity wants to take against the stage's tiles. The passes for walkers,
 * swimmers and bouncing objects fetch the tiles around the current position, push desiredPosition
 * out of those it overlaps and finally make it the position. Overlaps are measured anew for each
 * tile, so a push out of one counts for the next, and the order of neighbourOrder matters. Shots
 * are not pushed: they take their step first and are removed when they meet a block.
 */
#include "world/Contact.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

// The shares of its speed that a bouncing object keeps.
constexpr double bounceGrip = 0.8;
constexpr double bounceSpring = 0.6;
constexpr float slowestBounce = 30;   // points a second
constexpr float lostShotMargin = 512; // points around the map; further than any view reaches

/// Nothing for an empty cell, or for a tile that the entity at most touches.
std::optional<Rect> overlapWith(const TileInfo& tile, const Droppable& entity) {
    if (tile.gid == 0) {
        return std::nullopt;
    }
    const Rect overlap = intersection(entity.collisionBoundingBox(), tile.rect);
    return overlap.width > 0 && overlap.height > 0 ? std::optional(overlap) : std::nullopt;
}

// The pass clears onGround when it starts, so this holds only once a floor tile earlier in
// neighbourOrder has carried the walker. An enemy in the air therefore does not turn.
bool watchesItsStep(const Droppable& walker) {
    return walker.onGround && !walker.frozen && walker.type == EntityType::Enemy &&
           walker.lastOrder != MoveOrder::StandAndFire &&
           (walker.moveType == MoveType::Patrol || walker.moveType == MoveType::Charge);
}

void turnAtWallOrLedge(Droppable& walker, Neighbour place, const TileInfo& tile) {
    if (!watchesItsStep(walker)) {
        return;
    }
    const bool wall = tile.type == TileType::Block;
    // An empty cell at a lower corner is a ledge. Only patrolling walkers mind it; charging ones
    // run over the edge and turn at walls alone.
    const bool ledge = tile.gid == 0 && walker.moveType == MoveType::Patrol;
    if ((wall && place == Neighbour::Left) || (ledge && place == Neighbour::LeadingLeft)) {
        walker.setOrder(MoveOrder::WalkRight);
    } else if ((wall && place == Neighbour::Right) || (ledge && place == Neighbour::LeadingRight)) {
        walker.setOrder(MoveOrder::WalkLeft);
    }
}

float scaled(float speed, double factor) {
    return static_cast<float>(factor * speed);
}

// Landing at a speed of 100 with 50 sideways leaves 60 upwards and 40 sideways. Landing at 40
// would leave 24, below slowestBounce, so the object stops bouncing, and its sideways speed is cut
// twice, from 50 to 40 to 32.
void bounce(Droppable& entity, const Rect& overlap) {
    entity.desiredPosition.y += overlap.height;
    entity.velocity = {scaled(entity.velocity.x, bounceGrip), scaled(entity.velocity.y, -bounceSpring)};
    if (entity.velocity.y < slowestBounce) {
        entity.velocity = {scaled(entity.velocity.x, bounceGrip), 0};
        entity.onGround = true;
    }
}

} // namespace

void HelloWorld::checkForAndResolveCollisionsForOthers(Droppable& entity) {
    entity.onGround = false;
    const Neighbours tiles = getSurroundingTilesAtPosition(entity.position(), *stageTiles, entity);
    for (const Neighbour place : neighbourOrder) {
        const TileInfo& tile = tiles[indexOf(place)];
        // Must come before the overlap test, because a ledge is an empty cell and would be skipped
        // there.
        turnAtWallOrLedge(entity, place, tile);
        const auto overlap = overlapWith(tile, entity);
        if (!overlap) {
            continue;
        }
        const Contact contact = contactWith(place, entity);
        // A one-way tile pushes only as a floor, so entities pass through it from the side and
        // from below.
        if (tile.type == TileType::Block || (tile.type == TileType::OneWay && contact == Contact::Floor)) {
            pushOut(entity, contact, *overlap);
        }
        if (tile.type == TileType::Block && contact == Contact::Floor) {
            if (entity.moveType == MoveType::FireOnLanding && !entity.wantsJump) {
                entity.lastOrder = MoveOrder::StandAndFire;
            } else if (entity.moveType == MoveType::RemovedOnLanding) {
                removeEnemy(entity);
                // The entity has just been taken out of the stage, so the remaining tiles and the
                // final move are skipped.
                return;
            }
        }
    }
    entity.setPosition(entity.desiredPosition);
}

void HelloWorld::checkForAndResolveCollisionsForWater(Droppable& entity) {
    const Neighbours tiles = getSurroundingTilesAtPosition(entity.position(), *stageTiles, entity);
    for (const Neighbour place : neighbourOrder) {
        const TileInfo& tile = tiles[indexOf(place)];
        if (const auto overlap = overlapWith(tile, entity); overlap && tile.type == TileType::Block) {
            pushOut(entity, contactWith(place, entity), *overlap);
        }
    }
    // A swimmer may only go where the foreground layer has a tile. Otherwise the whole step is
    // dropped, pushes included, and it stays where it was.
    if (!foreTiles || !getTileAtPosition(entity.desiredPosition, *foreTiles)) {
        entity.desiredPosition = entity.position();
    }
    entity.setPosition(entity.desiredPosition);
}

void HelloWorld::checkForAndResolveCollisionsForBouncing(Droppable& entity) {
    entity.onGround = false;
    const Neighbours tiles = getSurroundingTilesAtPosition(entity.position() + entity.probeOffset, *stageTiles, entity);
    for (const Neighbour place : neighbourOrder) {
        // The tile's type is not asked here: any tile that is not empty stops a bouncing object,
        // even a one-way tile met from the side.
        const auto overlap = overlapWith(tiles[indexOf(place)], entity);
        if (!overlap) {
            continue;
        }
        if (const Contact contact = contactWith(place, entity); contact != Contact::Floor) {
            pushOut(entity, contact, *overlap);
        } else if (place != Neighbour::Below || entity.velocity.y < 0) {
            bounce(entity, *overlap);
        }
    }
    entity.setPosition(entity.desiredPosition);
}

// Returns true once the shot has been removed, after which the caller must leave it alone.
bool HelloWorld::checkForAndResolveCollisionsForMissile(Droppable& shot) {
    const Neighbours tiles = getSurroundingTilesAtPosition(shot.position(), *stageTiles, shot);
    shot.setPosition(shot.desiredPosition);
    for (const TileInfo& tile : tiles) {
        if (const auto overlap = overlapWith(tile, shot); overlap && tile.type == TileType::Block) {
            splashOnWall(shot, *overlap);
            removeShot(shot);
            return true;
        }
    }
    // The negative inset widens the map: one 1000 wide keeps shots from x = -512 to 1512.
    const Rect reach = RectInset({0, 0, mapSize().width, mapSize().height}, -lostShotMargin, -lostShotMargin);
    if (!reach.contains(shot.position())) {
        removeShot(shot);
        return true;
    }
    return false;
}

void HelloWorld::splashOnWall(const Droppable& shot, const Rect& overlap) {
    // A shot whose full width is inside the wall makes no splash and does not set bulletWasted.
    // The splash needs part of the shot still outside.
    if (shot.size().width <= overlap.width) {
        return;
    }
    if (shot.velocity.x > 0) {
        // The left edge of the overlap is the face of the wall that a shot flying right has
        // struck; for the other direction it is the right edge.
        runEffect(EffectType::WallHitGoingRight, {overlap.x, overlap.centre().y});
    } else {
        runEffect(EffectType::WallHitGoingLeft, {overlap.right(), overlap.centre().y});
    }
    bulletWasted = true;
}

void HelloWorld::removeShot(Droppable& shot) {
    shot.removeFromParent();
    // A shot can be listed in more than one place, so all four lists are cleared of it whatever
    // its kind.
    for (EntityList<Droppable>* list : {&playerShots, &others, &homingShots, &enemies}) {
        list->remove(shot);
    }
}

} // namespace quorvane
