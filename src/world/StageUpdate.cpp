/*
 * Advances the world frame by frame. gravityUpdate moves the hero, then handles the view, firing,
 * enemies, missiles and coins, while the other gravity updates each move one list of entities and
 * resolve an entity's collisions straight after its move. Their steps are capped, so a frame of
 * 0.2 seconds counts as 0.05. stageOver stops the main update, and moveHero checks it again
 * because the door check can set it in mid-frame.
 */
#include "core/GameManager.h"
#include "world/HelloWorld.h"

#include <algorithm>

namespace quorvane {
namespace {

/// A longer frame slows the game down rather than letting things pass through walls.
constexpr float longestStepSeconds = 0.05f;
constexpr float lowestCooldownSeconds = -10;

float capped(float dt) {
    return std::min(dt, longestStepSeconds);
}

} // namespace

void HelloWorld::gravityUpdate(float frameTime) {
    drawStat();
    if (stageOver) {
        return;
    }
    const float dt = capped(frameTime);
    if (!boss) {
        checkForDoor();
    }
    moveHero(dt);
    setViewPointCenter(player->position());
    pullTrigger(dt);
    enemyUpdate(dt);
    missileUpdate(dt);
    coinUpdate(dt);
    chasingMissileUpdate(dt);
}

Steering HelloWorld::heroSteering() const {
    const KeyStates& keys = game().keyStates;
    return player->frozen ? Steering{} : Steering{.jump = keys.jump || keys.up, .left = keys.left, .right = keys.right};
}

void HelloWorld::moveHero(float dt) {
    if (player->vehicle == VehicleType::SuperBoard) {
        player->updatePositionForSuperBoard(dt, heroSteering());
    } else {
        player->updatePosition(dt, heroSteering());
    }
    if (!stageOver && hasFallenOut()) {
        gameOver();
    }
    // Updated after the hero but before his collisions, so that these meet each platform's area
    // for this frame.
    for (MovingPlatform& platform : platforms) {
        platform.updatePosition(dt);
    }

    const KeyStates& keys = game().keyStates;
    // Zero means that no height is held, so a key kept down does not lower the height frame after
    // frame.
    if (keys.down && onewayCancelY == 0) {
        onewayCancelY = player->collisionBoundingBox().y;
    }
    if ((keys.getOff || keys.up) && player->vehicle != VehicleType::None) {
        getOffVehicle();
    }
    if (!stageOver) {
        checkForAndResolveCollisions(*player);
    }
}

bool HelloWorld::hasFallenOut() const {
    // With tiles 16 points high, he is out as soon as his position drops below 16, while still
    // inside the bottom row.
    return player->position().y < static_cast<float>(tileMap->grid().tileHeight);
}

void HelloWorld::pullTrigger(float dt) {
    fireCooldown -= dt;
    // Keeps an idle weapon's count from falling without end: -9.98 less 0.05 is below -10 and goes
    // back to -1.
    if (fireCooldown < lowestCooldownSeconds) {
        fireCooldown = -1;
    }
    if (game().keyStates.fire) {
        fire();
    } else if (player->weapon == WeaponKind::Gun) {
        // The plain gun fires as fast as it is tapped.
        fireCooldown = 0;
    }
}

void HelloWorld::gravityUpdateForCoins(float dt) {
    for (Droppable& bouncer : bouncers) {
        bouncer.updatePositionForBouncing(capped(dt));
        checkForAndResolveCollisionsForBouncing(bouncer);
    }
}

void HelloWorld::gravityUpdateForEnemies(float dt) {
    for (Droppable& walker : walkers) {
        walker.updatePositionForOthers(capped(dt), walker.orderedSteering());
        checkForAndResolveCollisionsForOthers(walker);
    }
}

void HelloWorld::gravityUpdateForOthers(float dt) {
    // By index, on purpose: the entry behind a shot that hits a wall waits a frame.
    for (std::size_t i = 0; i < others.size(); ++i) {
        Droppable& mover = others[i];
        mover.updatePositionForOthers(capped(dt), {});
        if (mover.type == EntityType::Projectile) {
            checkForAndResolveCollisionsForMissile(mover);
        } else {
            checkForAndResolveCollisionsForOthers(mover);
        }
    }
}

void HelloWorld::gravityUpdateForFlyingOrSwimingEnemies(float dt) {
    // Flyers in any other mode are not moved here.
    for (Droppable& follower : flyers) {
        if (follower.moveType == MoveType::FlyToTarget) {
            follower.updatePositionToFlyToFollowTarget(capped(dt));
            checkForAndResolveCollisionsForOthers(follower);
        } else if (follower.moveType == MoveType::SwimToTarget) {
            follower.updatePositionToFlyToFollowTarget(capped(dt));
            checkForAndResolveCollisionsForWater(follower);
        }
    }
}

void HelloWorld::blinkingPlayer(float dt) {
    // The frame time is not capped here, so slow frames do not lengthen the blinking.
    hurtCooldown -= dt;
    // The tint is chosen after the count goes down, so the last call turns both sprites white
    // before it unschedules itself.
    const Color tint = hurtCooldown > 0 ? player->nextBlinkColor() : white;
    player->setColor(tint);
    player->body->setColor(tint);
    if (hurtCooldown <= 0) {
        unschedule<&HelloWorld::blinkingPlayer>();
    }
}

} // namespace quorvane
