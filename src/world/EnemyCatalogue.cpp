/*
 * Looks up the fixed description of an enemy by the name on its map marker, and works out how much
 * energy it has on a given stage. Everything lives in one constant table, and nothing here is
 * changed at run time, so callers may share the rows and keep the pointers they get. A row's
 * values follow the order of the fields in EnemyEntry, so moving a field there means moving a
 * column here. The size of the table is written out and has to grow with it.
 */
#include "world/EnemyCatalogue.h"

#include <array>

namespace quorvane {
namespace {

using Family = EnemyFamily;
using Kind = EntityKind;
using Move = MoveType;
// Stands in the last column of rows that shoot. A row that stops before it takes the member's
// default of false, so Battery ends up among the world's shooters and Bat does not.
constexpr bool fires = true;

// clang-format off
constexpr std::array<EnemyEntry, 30> catalogue{{
    // name, family, kind, picture, animation,
    // energy, speed, coins, five-coin percent, behaviour, behaviour on sight, sight range
    {"LizardMan", Family::Ground, Kind::LizardMan, "lizardStand.png", "",
     100, 0, 4, 4, Move::Patrol, Move::Patrol, 100},
    {"LizardGun", Family::Ground, Kind::LizardGun, "lizardGunStand.png", "",
     150, 0, 6, 7, Move::Patrol, Move::None, 200, fires},
    {"ArmorLizardMan", Family::Ground, Kind::ArmorLizardMan, "armorLizardStand.png", "",
     200, 0, 8, 4, Move::Patrol, Move::Patrol, 100},
    {"ArmorLizardGun", Family::Ground, Kind::ArmorLizardGun, "armorLizardGunStand.png", "",
     200, 0, 8, 7, Move::Patrol, Move::Patrol, 200, fires},
    {"NinjaDog", Family::Ground, Kind::NinjaDog, "ninjaDog1.png", "",
     40, 100, 6, 10, Move::Patrol, Move::Charge, 100},
    {"Wolf", Family::Ground, Kind::Wolf, "wolf1.png", "",
     30, 0, 3, 10, Move::Patrol, Move::Patrol, 100},
    {"IronWolf", Family::Ground, Kind::IronWolf, "ironWolf1.png", "",
     350, 10, 5, 7, Move::Patrol, Move::Patrol, 100},
    {"FastIronWolf", Family::Ground, Kind::FastIronWolf, "fastIronWolf1.png", "",
     350, 80, 5, 12, Move::Patrol, Move::Patrol, 100},
    {"Dog", Family::Ground, Kind::Dog, "dog1.png", "",
     70, 0, 3, 7, Move::Patrol, Move::Patrol, 100, fires},
    {"Snake", Family::Ground, Kind::Snake, "snakeStand.png", "",
     70, 0, 3, 7, Move::Patrol, Move::Patrol, 180, fires},
    {"Chick", Family::Ground, Kind::Chick, "chick1.png", "",
     70, 0, 4, 10, Move::FireOnLanding, Move::FireOnLanding, 250, fires},
    {"PervertRabbit", Family::Ground, Kind::PervertRabbit, "pervertRabbitStand.png", "",
     70, 0, 4, 12, Move::None, Move::FireOnLanding, 100},
    {"Snail", Family::Ground, Kind::Snail, "snail1.png", "",
     100, -30, 6, 3, Move::Patrol, Move::Charge, 100},

    {"Bat", Family::Flyer, Kind::Bat, "bat1.png", "bat",
     30, 40, 4, 7, Move::StandStill, Move::FlyToTarget, 230},
    {"Battery", Family::Flyer, Kind::Battery, "battery1.png", "battery",
     50, 40, 4, 10, Move::StandStill, Move::FlyToTarget, 230, fires},
    {"FlyingRabbit", Family::Flyer, Kind::FlyingRabbit, "flyingRabbit1.png", "flyingRabbit",
     110, 40, 6, 12, Move::StandStill, Move::FlyToTarget, 300, fires},
    {"Pigeon", Family::Hoverer, Kind::Pigeon, "pigeon1.png", "pigeon",
     70, 0, 4, 10, Move::FireOnLanding, Move::FireOnLanding, 300, fires},

    {"Dugong", Family::Swimmer, Kind::Dugong, "dugong1.png", "dugong",
     80, 15, 4, 10, Move::None, Move::SwimToTarget, 100},
    {"Piranha", Family::Swimmer, Kind::Piranha, "piranha1.png", "piranha",
     30, 33, 2, 10, Move::None, Move::SwimToTarget, 150},
    {"LightFish", Family::Swimmer, Kind::LightFish, "lightFish1.png", "lightFish",
     50, 28, 5, 12, Move::None, Move::SwimToTarget, 150},

    {"TinyThorn", Family::Thorn, Kind::TinyThorn, "tinyThorn.png", "",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"RedThorn", Family::Thorn, Kind::RedThorn, "redThorn.png", "",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"RedThornS", Family::Thorn, Kind::RedThorn, "redThornS.png", "",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"RedThornW", Family::Thorn, Kind::RedThorn, "redThornW.png", "",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"RedThornE", Family::Thorn, Kind::RedThorn, "redThornE.png", "",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"ElectricBall", Family::ElectricBall, Kind::ElectricBall, "electricBall1.png", "electricBall",
     10, 0, 0, 50, Move::None, Move::None, 0},
    {"Fire", Family::Fire, Kind::Fire, "fire01.png", "fire",
     10, 0, 0, 50, Move::None, Move::None, 0},

    {"Spider", Family::Spider, Kind::Spider, "spider1.png", "spider",
     5, 28, 10, 50, Move::Spider, Move::Spider, 20},
    {"ThornDrop", Family::ThornDrop, Kind::ThornDrop, "thornDrop.png", "",
     5, 28, 0, 50, Move::StandStill, Move::RemovedOnLanding, 70},
    {"StandingGun", Family::Turret, Kind::StandingGun, "standingFish.png", "",
     70, 0, 5, 30, Move::None, Move::None, 1200, fires},
}};
// clang-format on

} // namespace

// The stage is added to the row's figure without altering the row: a LizardMan has 100 on stage 0
// and 103 on stage 3, while a Spider keeps its 5 throughout.
int EnemyEntry::energyOnStage(int stage) const {
    switch (family) {
    case Family::Ground:
    case Family::Flyer:
    case Family::Hoverer:
    case Family::Swimmer:
    case Family::Turret: return energy + stage;
    // A family added to the enum lands here until it is listed above, and its energy then stays
    // the same on each stage.
    default: return energy;
    }
}

// Goes through the rows in order and gives the first match. The name is the key because the kind
// is not unique: four rows share the kind RedThorn and differ only in name and picture.
const EnemyEntry* findEnemy(std::string_view name) {
    for (const EnemyEntry& entry : catalogue) {
        if (entry.name == name) {
            // The loop variable is a reference, so this is the address of the table's own row and
            // stays valid for the whole run.
            return &entry;
        }
    }
    return nullptr;
}

} // namespace quorvane
