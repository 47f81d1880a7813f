#pragma once

#include "world/EnemySpawner.h"

#include <optional>

namespace quorvane {

enum class DoorKind;

/// Fills a stage from the markers in its "Unit" layer, and clears them away.
class MarkerSpawner {
public:
    MarkerSpawner(HelloWorld& world, int stage) : world(world), enemies(world, stage) {}

    /// Column by column, each from the top, which is the order of the stage's lists.
    void spawnAll();

    /// Whatever its value.
    static bool keyExist(const Properties& properties, std::string_view key) { return properties.contains(key); }

private:
    /// The marker's cell, and the value of the property that makes it one.
    struct Marker : MarkerCell {
        std::string_view value;
    };

    const Properties* propertiesAt(TileCoord cell) const;
    MarkerCell cellAt(TileCoord coord) const;
    void clear(TileCoord cell);
    void spawnMarker(const MarkerCell& cell);
    void animateWaterSurface(const MarkerCell& cell);

    Sprite& addSprite(std::string_view frame, Vec2 position, std::string_view animation = {});
    Sprite& addPickup(PickupTag tag, std::string_view frame, Vec2 position, std::string_view animation = {});

    void spawnCoin(const Marker& marker);
    void spawnGoldCoin(const Marker& marker);
    void spawnKey(const Marker& marker);
    void spawnStar(const Marker& marker);
    void spawnMedicine(const Marker& marker);
    void placeHero(const Marker& marker);
    void spawnLight(const Marker& marker);
    void spawnExitDoor(const Marker& marker);
    void spawnEnemy(const Marker& marker);
    void spawnTrap(const Marker& marker);
    void spawnHelper(const Marker& marker);
    void spawnSign(const Marker& marker);
    void spawnArrow(const Marker& marker);

    // SwitchDoors.cpp

    void spawnSwitchDoor(const Marker& marker, DoorKind kind);

    // Rails.cpp

    void spawnRail(const Marker& marker);
    std::optional<TileCoord> followRail(TileCoord start);
    std::optional<TileCoord> nextRailCell(TileCoord from) const;

    HelloWorld& world;
    EnemySpawner enemies;
    /// Cleared only after the scan, since rails may share an end.
    std::vector<TileCoord> railEnds;
};

} // namespace quorvane
