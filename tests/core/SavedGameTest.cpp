/*
 * Checks what reaches the disk, when it does, and how damaged or odd values are read back. Each
 * test runs on a scratch folder, and restart() plays the part of a player who closes the game and
 * opens it again. Changes to the goods stay in memory until some call saves them, so the tests
 * compare the running game with a second store opened on the same folder.
 */
#include "core/SavedKeys.h"
#include "support/CoreTest.h"
#include "support/ScratchFolder.h"

#include <climits>

namespace quorvane {
namespace {

class SavedGameTest : public CoreTest {
protected:
    SavedGameTest() {
        options.dataFolder = folder.path();
        restart();
    }
    // The folder belongs to this class and would be destroyed before the base class lets go of the
    // host, so the host has to go first.
    ~SavedGameTest() override { host.reset(); }

    /// What a program killed at this moment would leave behind.
    int onDisk(const char* key) const { return Store(folder.path()).getInt(key, 0); }

    ScratchFolder folder;
};

TEST_F(SavedGameTest, CoinsWaitInMemoryUntilAGemOrAnItemSavesThem) {
    game().addCoin(120);
    EXPECT_EQ(onDisk("CCnt"), 0);
    game().addGem(3);
    EXPECT_EQ(onDisk("CCnt"), -120);
    game().addCoin(5);
    game().addItemImmortalCount(2);
    // Nothing saves these coins, so the restart loses them and leaves 120 + 5 = 125.
    game().addCoin(1000);

    restart();
    EXPECT_EQ(game().getCoin(), 125);
    EXPECT_EQ(game().getGem(), 3);
    EXPECT_EQ(game().getFlag(), 5);
    game().addItemImmortalCount(1);
    EXPECT_EQ(onDisk("I_Im"), 3);
}

TEST_F(SavedGameTest, GoodsAndTheirPriceReachTheDiskTogether) {
    game().addCoin(500);
    game().saveCoin();
    game().addPowerLevel(WeaponKind::Gun);
    game().setCostumeUnlocked(CostumeIndex::Frog);
    EXPECT_EQ(onDisk("GPow") + onDisk("C_F"), 0);

    // Paying is what writes the upgrade, the costume and the remaining 200 coins, so a program
    // killed earlier keeps its coins and lacks the goods.
    game().payCoins(300);
    EXPECT_EQ(onDisk("GPow"), 2);
    EXPECT_EQ(onDisk("C_F"), 1);
    EXPECT_EQ(onDisk("CCnt"), -200);
}

// The set value must replace the earlier negative total completely, so that 7 + 1 gives 8.
TEST_F(SavedGameTest, AnAdditionStartsFromTheItemCountThatWasSet) {
    game().addItemGuidedMissileCount(-40000);
    game().setItemGuidedMissileCount(7);
    game().addItemGuidedMissileCount(1);
    EXPECT_EQ(game().getItemGuidedMissileCount(), 8);
}

TEST_F(SavedGameTest, WildValuesStayInRange) {
    // Both ends of int catch overflow in negating and adding; -1 and 16 lie just outside or beyond
    // the ranges that the tables accept.
    for (const int wild : {INT_MIN, -1, 16, INT_MAX}) {
        SCOPED_TRACE(wild);
        for (const char* key : {"CCnt", "GCnt", "FCnt", "I_EL", "LastWeapon", "LastCostume", "GPow", "GRt", "T0S0C",
                                "LCST0", "Tt_SC", "adsCounter", "ButtonSize"}) {
            store().setInt(key, wild);
        }
        restart();
        const int coins = game().getCoin();
        game().addCoin(1000);
        EXPECT_GE(game().getCoin(), coins);
        const int gems = game().getGem();
        game().payGems(1000);
        EXPECT_LE(game().getGem(), gems);
        game().addItemExtraLifeCount(1);
        EXPECT_GE(game().getItemExtraLifeCount(), wild);
        game().showInterstitial();
        saved::recordStars(0, 0, 3);

        EXPECT_EQ(game().getLastWeapon(), WeaponKind::Gun);
        EXPECT_EQ(game().getLastCostume(), CostumeIndex::Pimo);
        // Values below a range go to its lower end and values above it to the upper one, while an
        // unknown weapon or costume falls back to the first.
        EXPECT_EQ(game().getBulletType(), wild < 0 ? 0 : 8);
        EXPECT_EQ(game().getWeaponRate(), wild < 0 ? 1 : 8);
        EXPECT_EQ(game().getButtonSize(), wild < 0 ? 0 : 1);
        EXPECT_EQ(saved::starsInTheme(0), 3);
        EXPECT_EQ(saved::lastClearedStage(0), wild < 0 ? -1 : 9);
    }
}

// Text that cannot be read as a number gives 1 or true, not the caller's default, and each such
// read is logged.
TEST_F(SavedGameTest, AValueThatIsNoNumberReadsAsOne) {
    store().setString("KC", "many");
    EXPECT_EQ(game().getIntegerForKey("KC", -1), 1);
    EXPECT_TRUE(game().getBoolForKey("KC", false));
    EXPECT_EQ(logged("Exceptoin getIntegerForKey") + logged("Exception getBoolForKey"), 2);
}

TEST_F(SavedGameTest, SwitchesAndTextsStayInTheMirrorUntilTheStoreIsConverted) {
    game().setBoolForKey("ABUl", true);
    game().setStringForKey("name", "2.5");
    EXPECT_FALSE(game().getBoolForKey("ABUl", false));
    EXPECT_EQ(game().getFloatForKey("name", 0), 2.5f);

    // From here on reads go to the store, so the name kept in the mirror is no longer found.
    store().setBool("ConvertedToUserDefault", true);
    EXPECT_EQ(game().getStringForKey("name", "none"), "none");
    for (const char* key : {"ABUl", "~odd", "", "피모"}) {
        game().setBoolForKey(key, true);
        // Only the first key is accepted. For the empty key, key[0] is the terminating zero, so it
        // is expected to fail too.
        EXPECT_EQ(game().getBoolForKey(key, false), key[0] == 'A') << key;
    }
}

TEST_F(SavedGameTest, RecordsAreNeverLowered) {
    for (const int stars : {1, 3, 2}) {
        saved::recordStars(6, 9, stars);
        saved::recordStageCleared(6, stars);
    }
    EXPECT_EQ(store().getInt("T6S9C", 0), 3);
    // The total grows only by what a new record adds: 1, then 2, then nothing.
    EXPECT_EQ(store().getInt("Tt_SC", 0), 3);
    EXPECT_EQ(store().getInt("LCST6", -1), 3);
}

} // namespace
} // namespace quorvane
