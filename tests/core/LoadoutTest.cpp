/*
 * Checks upgrades, unlocks and names of weapons and costumes, including codes that lie outside the
 * tables.
 */
#include "support/CoreTest.h"

namespace quorvane {
namespace {

using LoadoutTest = CoreTest;

TEST_F(LoadoutTest, EachWeaponUpgradesOnlyWhatItMay) {
    struct Case {
        WeaponKind weapon;
        // The flame gun's rate and the launcher's power are at their top level of 8 from the
        // start, so one upgrade raises only the other value.
        int bulletBefore, bulletAfter, power, rate;
    };
    for (const auto& [weapon, bulletBefore, bulletAfter, power, rate] : {
             Case{WeaponKind::Gun, 0, 2, 2, 2},
             Case{WeaponKind::DoubleGun, 0, 2, 2, 2},
             Case{WeaponKind::FlameGun, 0, 2, 2, 8},
             Case{WeaponKind::RocketLauncher, 7, 7, 8, 2},
         }) {
        SCOPED_TRACE(static_cast<int>(weapon));
        game().setLastWeapon(weapon);
        EXPECT_EQ(game().getBulletType(), bulletBefore);
        game().addPowerLevel(weapon);
        game().addRateLevel(weapon);
        EXPECT_EQ(game().getBulletType(), bulletAfter);
        EXPECT_EQ(game().getPowerLevel(weapon), power);
        EXPECT_EQ(game().getWeaponRate(), rate);
    }
    // A refused upgrade must not leave an entry in the save either.
    EXPECT_FALSE(store().find("MSPow") || store().find("FGRt"));
}

// Unknown codes read as locked and take the key and name of the default costume. Gun's level is
// checked because a stray upgrade could land on it.
TEST_F(LoadoutTest, CodesOutsideTheTablesOwnAndChangeNothing) {
    const auto weapon = static_cast<WeaponKind>(4);
    const auto costume = static_cast<CostumeIndex>(16);
    game().addPowerLevel(weapon);
    game().setWeaponUnlocked(weapon);
    EXPECT_EQ(game().getPowerLevel(WeaponKind::Gun), 1);
    EXPECT_FALSE(game().getWeaponUnlocked(weapon));
    EXPECT_FALSE(game().getCostumeUnlocked(costume));
    EXPECT_STREQ(game().getCostumeKey(costume), "C_Nn");
    EXPECT_STREQ(game().getCostumeName(costume), "피모");
    EXPECT_STREQ(game().getPlayerInfoName(costume, static_cast<PlayerAnimation>(9)), "pimoFire");
}

TEST_F(LoadoutTest, CostumesAreNamedInTheDevicesLanguage) {
    runtime().setLanguage("ko");
    EXPECT_STREQ(game().getCostumeName(CostumeIndex::Bunny), "버니");
    // Not each costume has a Korean name, so this one stays the same in Korean.
    EXPECT_STREQ(game().getCostumeName(CostumeIndex::Thief), "THIEF");
    EXPECT_STREQ(game().getPlayerInfoName(CostumeIndex::Bunny, PlayerAnimation::FirstFrame), "bunnyLeg7.png");
}

} // namespace
} // namespace quorvane
