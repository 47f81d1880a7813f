#pragma once

#include "world/EntityCodes.h"

#include <string_view>

namespace quorvane {

/// How an enemy is put into a stage: where, doing what, and in which lists.
enum class EnemyFamily {
    Ground,
    Flyer,
    Hoverer,
    Swimmer,
    Thorn,
    ElectricBall,
    Fire,
    Spider,
    ThornDrop,
    Turret,
};

struct EnemyEntry {
    /// The value of its "Enemy" marker.
    std::string_view name;
    EnemyFamily family;
    EntityKind kind;
    std::string_view picture;
    /// Runs from the start. Walkers choose their own as they move.
    std::string_view animation;
    /// On the first stage of a theme.
    int energy;
    int speed;
    int coins;
    int fiveCoinPercent;
    MoveType moveType;
    MoveType moveTypeOnSight;
    int sightRange;
    bool fires = false;

    /// Whatever fights back gains a point of energy with each stage of a theme.
    int energyOnStage(int stage) const;
};

/// Null for a name that is not in the catalogue.
const EnemyEntry* findEnemy(std::string_view name);

} // namespace quorvane
