#pragma once

#include "world/EnemyCatalogue.h"
#include "world/MarkerCell.h"

namespace quorvane {

class Droppable;
class HelloWorld;

/// Puts the catalogue's enemies into a stage.
class EnemySpawner {
public:
    /// `stage` counts from 0 within the theme.
    EnemySpawner(HelloWorld& world, int stage) : world(world), stage(stage) {}

    /// False for a name that is not in the catalogue.
    bool spawn(std::string_view name, const MarkerCell& cell);

private:
    Droppable& create(const EnemyEntry& entry, Vec2 position);
    Droppable& addWatcher(const EnemyEntry& entry, Vec2 position);
    Droppable& addHazard(const EnemyEntry& entry, Vec2 position);

    void addGroundEnemy(const EnemyEntry& entry, const MarkerCell& cell);
    void addFlyer(const EnemyEntry& entry, const MarkerCell& cell);
    void addSwimmer(const EnemyEntry& entry, const MarkerCell& cell);
    void addElectricBall(const EnemyEntry& entry, const MarkerCell& cell);
    void addFire(const EnemyEntry& entry, const MarkerCell& cell);
    void addSpider(const EnemyEntry& entry, const MarkerCell& cell);
    void addTurret(const EnemyEntry& entry, const MarkerCell& cell);

    HelloWorld& world;
    int stage;
};

} // namespace quorvane
