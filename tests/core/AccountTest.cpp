/*
 * Checks the data tied to a player's account: ban and invitation lists, the text mirror of the
 * save, the billing report and the flags. The mirror is one string of keys and values between
 * slashes; it can be converted into the store, and backup() fills it from the unlocks.
 */
#include "support/CoreTest.h"

namespace quorvane {
namespace {

using AccountTest = CoreTest;

// The ban list holds 40 ids, so 100 to 139 fit and 140 is dropped. The id 10 must not match as a
// part of 100.
TEST_F(AccountTest, ListsMatchWholeIdsWithinTheirLimits) {
    for (int id = 100; id <= 140; ++id) {
        game().addBannedList(std::to_string(id));
    }
    // This text uses up the whole invitation list, so the next id finds no room until the list is
    // deleted.
    game().addInvitedList(std::string(5000, 'x'));
    game().addInvitedList("late");
    EXPECT_TRUE(game().isBanned("139"));
    for (const char* id : {"140", "10", ""}) {
        EXPECT_FALSE(game().isBanned(id)) << id;
    }
    EXPECT_FALSE(game().isInvited("late"));

    game().deleteInvitedList();
    game().addInvitedList("late");
    EXPECT_TRUE(game().isInvited("late"));
    EXPECT_FALSE(game().isBanned("late"));
}

// Reading starts at the first slash and keeps complete pairs only: the 7 and the lone b are
// dropped. Long text is cut after 2000 characters, here 3 for the key and 1997 of the value, and
// then closed with a slash.
TEST_F(AccountTest, TheMirrorTakesAnyText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "/"},
        {"////", "/"},
        {"/a/1/b/", "/a/1/"},
        {"7/~/한/a/1", "/a/1/"},
        {"/a/%s%n/", "/a/%s%n/"},
        {"/a/" + std::string(9000, 'x'), "/a/" + std::string(1997, 'x') + "/"},
    };
    for (const auto& [text, kept] : cases) {
        game().convertCharArrayToMyUserDefault(text);
        EXPECT_EQ(game().convertMyUserDefaultToCharArray(), kept);
    }
}

TEST_F(AccountTest, OnlyTheFirstConversionWritesTheSave) {
    // Amounts are saved as negative numbers. The oversized value at index 2 is logged and skipped,
    // and the pairs after it are still read.
    game().convertCharArrayToMyUserDefault("/CCnt/-120/I_EL/99999999999/GCnt/-5/");
    game().convertCharArrayToMyUserDefault("/CCnt/-999/");
    game().loadPrivateData();
    EXPECT_EQ(game().getCoin(), 120);
    EXPECT_EQ(game().getGem(), 5);
    EXPECT_EQ(logged("key value parsing error. index: 2, count: 6"), 1);

    game().reset();
    game().loadPrivateData();
    EXPECT_EQ(game().getCoin() + game().getGem(), 0);
    EXPECT_EQ(game().convertMyUserDefaultToCharArray(), "/");
}

TEST_F(AccountTest, BackupMirrorsTheUnlocksOnce) {
    game().setCostumeUnlocked(CostumeIndex::Santa);
    game().backup();
    const std::string mirror = game().convertMyUserDefaultToCharArray();
    for (const char* entry : {"/C_S/1/", "/C_Nn/1/", "/C_F/0/", "/MSUl/0/"}) {
        EXPECT_NE(mirror.find(entry), std::string::npos) << entry;
    }
    EXPECT_EQ(store().getInt("MSPow", 0), 8);

    game().reset();
    game().backup();
    EXPECT_EQ(game().convertMyUserDefaultToCharArray(), "/");
}

TEST_F(AccountTest, TheBillingReportMasksItsKey) {
    platform().settings.billingClientId = "17";
    platform().settings.billingSecretKey = "c0ffee";
    game().sendKakaoBillingInfo("1100");
    EXPECT_EQ(logged("urlParameters: client_id=17&secret_key=********&service_user_id=&platform=google&os=android"
                     "&price=1100&currency=KRW&buy_no="),
              1);
    EXPECT_EQ(logged("c0ffee"), 0);
}

TEST_F(AccountTest, FlagsStayWithinBoundsAndNoteWhenTheyAreSpentFromFull) {
    struct Step {
        int add, flags, spentAt;
    };
    int now = 0;
    // Five flags count as full. Going from 100 to 5 notes no time, going from 5 to 4 notes time 3,
    // and later spending leaves it alone.
    for (const auto [add, flags, spentAt] : {Step{200, 100, 0}, {-95, 5, 0}, {-1, 4, 3}, {-200, 0, 3}}) {
        standIns().setDeviceTime(++now);
        game().addFlag(add);
        // Saved flags are zero or negative, so the default of 1 can only mean that nothing was
        // saved.
        EXPECT_EQ(store().getInt("FCnt", 1), -flags);
        EXPECT_EQ(store().getInt("LastFlagSpentTime", 0), spentAt);
    }
}

} // namespace
} // namespace quorvane
