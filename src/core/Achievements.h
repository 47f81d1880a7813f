/*
 * Describes the achievements in one constant table that is looked up by AchievementId.
 * achievement() uses the value of the id as an index, so enum and table have to keep the same
 * order and length: Batman is 1 and gets the second row, with a target of 50 and a reward of 10
 * gems.
 */
#pragma once

#include "core/TextId.h"

#include <array>
#include <cstddef>

namespace quorvane {

/// In the order of the table, which is the order on screen.
enum class AchievementId {
    BeastHunter,
    Batman,
    SlowSlowQuick,
    FisherMan,
    MonsterHunter,
    StarCollector,
    CharmingGirl,
    FemmeFatale,
    Barbecue,
    PlasticSurgery,
    ElectricShock,
    Dracula,
    QueenBee,
    AcidRain,
    BulletKeeper,
    RocketMania,
    WeaponMaster,
    FashionShow,
};

struct Achievement {
    /// Where the counter is saved.
    const char* key;
    TextId title;
    int target;
    /// In gems.
    int reward;
    /// Its name at the games service.
    const char* serviceId;

    // Relies on TextId listing each description directly after its title, so a new title needs its
    // description right behind it.
    constexpr TextId description() const { return title + 1; }
};

// Changing a key would cut players off from the counter saved under the old one. The targets of 32
// and 16 match weaponCount times maxWeaponLevel and costumeCount.
inline constexpr std::array<Achievement, 18> achievementTable{{
    {"B_H", TextId::BeastHunterTitle, 50, 10, "beast_hunter"},
    {"B_M", TextId::BatmanTitle, 50, 10, "batman"},
    {"SS_F", TextId::SlowSlowQuickTitle, 30, 10, "slow_slow_quick_quick"},
    {"F_M", TextId::FisherManTitle, 30, 10, "fisher"},
    {"M_H", TextId::MonsterHunterTitle, 10, 20, "monster_hunter"},
    {"SC", TextId::StarCollectorTitle, 20, 10, "star_collector"},
    {"C_G", TextId::CharmingGirlTitle, 1, 10, "bunny"},
    {"F_F", TextId::FemmeFataleTitle, 30, 10, "famme_fatale"},
    {"BB_Q", TextId::BarbecueTitle, 10, 10, "barbeque"},
    {"P_S", TextId::PlasticSurgeryTitle, 10, 10, "plastic_surgery"},
    {"E_S", TextId::ElectricShockTitle, 10, 20, "electro"},
    {"DC", TextId::DraculaTitle, 10, 10, "dracula"},
    {"Q_B", TextId::QueenBeeTitle, 100, 20, "queen_bee"},
    {"AR", TextId::AcidRainTitle, 10, 10, "acid_rain"},
    {"BK", TextId::BulletKeeperTitle, 1, 20, "qv1_keeper"},
    {"RM", TextId::RocketManiaTitle, 1, 10, "qv1_rocket_mania"},
    {"W_M", TextId::WeaponMasterTitle, 32, 20, "qv1_weapon_master"},
    {"F_S", TextId::FashionShowTitle, 16, 20, "fashion_show"},
}};

constexpr const Achievement& achievement(AchievementId id) {
    return achievementTable[static_cast<std::size_t>(id)];
}

} // namespace quorvane
