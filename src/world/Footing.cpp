// Where a hero who dies over a pit is put back.

#include "world/HelloWorld.h"

namespace quorvane {

/// A switch door may have opened by the time he comes back.
void HelloWorld::rememberGround(const TileInfo& tile) {
    const auto covers = [&](const TriggerDoorInfo& door) {
        return std::find(door.tiles.begin(), door.tiles.end(), TileCoord{tile.x, tile.y}) != door.tiles.end();
    };
    if (tile.gid != TriggerDoorInfo::closedGid || std::none_of(triggerDoors.begin(), triggerDoors.end(), covers)) {
        lastFooting = {tile.rect.centre().x, tile.rect.top()};
    }
}

Vec2 HelloWorld::lastSolidGround() const {
    if (!lastFooting) {
        return heroStart;
    }
    // He may have mounted or left a vehicle since, which changes how high he stands.
    const float standingHeight = player->desiredPosition.y - player->collisionBoundingBox().y;
    return *lastFooting + Vec2{0, standingHeight};
}

bool HelloWorld::isHeroOverPit() const {
    if (hasFallenOut()) {
        return true;
    }
    const TileCoord own = tileCoordForPosition(player->getGravityPosition());
    for (int row = std::max(own.y + 1, 0); row < tileMap->grid().rows; ++row) {
        if (tileAt({own.x, row}, *stageTiles).carriesHero()) {
            return false;
        }
    }
    return !player->ridingPlatform;
}

/// A one-trip cloud that has gone on without him would leave him no way across.
void HelloWorld::recallClouds() {
    player->leavePlatform();
    const Vec2 hero = player->position();
    for (MovingPlatform& cloud : platforms) {
        if (cloud.isTrigger && distance(hero, cloud.railStart) < distance(hero, cloud.railEnd)) {
            cloud.moveToStart();
        }
    }
}

} // namespace quorvane
