#include "world/HelloWorld.h"
#include "world/MarkerSpawner.h"

namespace quorvane {
namespace {

constexpr std::string_view lineKey = "MovingPlatformLine";
constexpr std::string_view endKey = "MovingPlatformEnd";
constexpr Vec2 platformOffset{10, 0}; // from the top-left corner of a rail's first or last cell

} // namespace

void MarkerSpawner::spawnRail(const Marker& marker) {
    const bool waitsForRider = keyExist(*propertiesAt(marker.coord), "MovingPlatformTriggerStart");
    railEnds.push_back(marker.coord);
    logInfo("moving platform start");
    if (const auto end = followRail(marker.coord)) {
        railEnds.push_back(*end);
        const Vec2 from = marker.topLeft() + platformOffset;
        const Vec2 to = cellAt(*end).topLeft() + platformOffset;
        MovingPlatform& platform = *world.entityBatch->addChild(MovingPlatform::create("cloudPlatform.png", from, to));
        platform.moveToStart();
        platform.isTrigger = waitsForRider;
        world.platforms.add(platform);
        logInfo("moving platform end");
    }
    logInfo("moving platform solved");
}

/// Gives the rail's last cell. It clears the line behind it, so even a loop comes to an end.
std::optional<TileCoord> MarkerSpawner::followRail(TileCoord start) {
    std::optional<TileCoord> cell = nextRailCell(start);
    while (cell && keyExist(*propertiesAt(*cell), lineKey)) {
        clear(*cell);
        logInfo("moving platform line");
        cell = nextRailCell(*cell);
    }
    return cell;
}

/// At a fork, upper rows go before lower ones and left goes before right.
std::optional<TileCoord> MarkerSpawner::nextRailCell(TileCoord from) const {
    for (int y = from.y - 1; y <= from.y + 1; ++y) {
        for (int x = from.x - 1; x <= from.x + 1; ++x) {
            const Properties* properties = propertiesAt({x, y});
            if (properties && (keyExist(*properties, lineKey) || keyExist(*properties, endKey))) {
                return TileCoord{x, y};
            }
        }
    }
    return std::nullopt;
}

} // namespace quorvane
