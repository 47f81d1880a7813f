/*
 * Checks the screen that comes before a stage, where items are armed, packs and flags are bought
 * and a costume is offered. The tests set counters in the save, open the screen with show, press
 * its buttons and then compare the save or the stage that starts. Saved counters have to be in
 * place before show unless the test has the screen read them again through setStage.
 */
#include "shop/dormant/GameStartLayer.h"

#include "shop/ShopTest.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

class GameStartTest : public ShopTest {
protected:
    void show(int coins = 0, int gems = 0) {
        reachTitle(coins, gems);
        game().currentTheme = 1;
        game().currentStage = 8;
        scenes().push(game().getGameStartScene());
        step();
    }
    // The last press confirms the order. If the balance is too low, a further yesButton.png leads
    // to the shop for the missing currency.
    void orderPack(const char* itemButton, const char* packButton) {
        pressAndSettle(itemButton);
        pressAndSettle(packButton);
        pressAndSettle("yesButton.png");
    }
    static GameStartLayer& screen() { return *game().getGameStartLayer(); }
};

TEST_F(GameStartTest, ArmingTakesAUnitAndDisarmingOrLeavingGivesItBack) {
    store().setInt("I_EL", 3);
    store().setInt("I_GM", 1);
    show();
    press("heartPlusItemButtonEn.png");
    press("guidedMissileItemButtonEn.png");
    // Arming takes the unit out of the save at once, 3 to 2 here, which is why disarming and
    // leaving have to put it back.
    EXPECT_EQ(onDisk("I_EL"), 2);
    EXPECT_EQ(onDisk("I_GM"), 0);
    EXPECT_EQ(countOf("yellowCheck.png"), 2);

    press("guidedMissileItemButtonEn.png");
    EXPECT_EQ(onDisk("I_GM"), 1);
    EXPECT_EQ(countOf("yellowCheck.png"), 1);
    EXPECT_EQ(countOf("badgePlus.png"), 3);

    press("yellowCloseButton.png");
    EXPECT_EQ(onDisk("I_EL"), 3);
    EXPECT_FALSE(game().armedItems[ItemKind::ExtraLife]);
}

TEST_F(GameStartTest, ArmedItemsAndTheOfferedCostumeReachTheStage) {
    store().setInt("I_EL", 1);
    store().setInt("I_GM", 1);
    // Marks the costume offered below as owned, so that selecting it wears it and does not lead to
    // the shop.
    store().setBool("B_Sg", true);
    show();
    screen().setBetterCostume(4);
    press("selectButtonEn.png");
    // Pressing the button again takes the choice back, and the last costume is still the old one.
    // The loop then selects it anew before the start.
    press("selectedButtonEn.png");
    EXPECT_EQ(game().getLastCostume(), CostumeIndex::Pimo);
    for (const char* button : {"selectButtonEn.png", "heartPlusItemButtonEn.png", "guidedMissileItemButtonEn.png",
                               "gameStartButtonEn.png"}) {
        press(button);
    }
    const HelloWorld& stage = *game().getCurrentStageLayer();
    const int hearts = stage.player->energy;
    EXPECT_EQ(stage.player->costume, CostumeIndex::Sunglass);
    EXPECT_TRUE(stage.homingEnabled);

    // Started past this screen and with nothing armed, the player has two energy less.
    driver().startStage(2, 9);
    EXPECT_EQ(game().getCurrentStageLayer()->player->energy, hearts - 2);
}

TEST_F(GameStartTest, ALockedCostumeLeadsToTheShopAndBack) {
    show();
    // No costume is marked as owned here, so the choice asks first and then opens the shop. Coming
    // back must keep the offer on show without wearing it.
    screen().setBetterCostume(7);
    pressAndSettle("selectButtonEn.png");
    pressAndSettle("yesButton.png");
    pressAndSettle("backButtonEn.png");
    EXPECT_TRUE(sees("costumeMithril.png"));
    EXPECT_EQ(game().getLastCostume(), CostumeIndex::Pimo);
}

// The pack of five costs 300 coins, and a balance of exactly 300 is refused. With 301 it goes
// through and leaves 1. The pack of fifteen likewise takes 75 of the 76 gems.
TEST_F(GameStartTest, APackNeedsMoreThanItsPriceAndIsSavedWithItInOneFlush) {
    show(300, 76);
    orderPack("heartPlusItemButtonEn.png", "itemFiveButtonEn.png");
    pressAndSettle("yesButton.png");
    EXPECT_EQ(game().getPage(), PAGE_GOLD);
    pressAndSettle("yellowCloseButton.png");
    EXPECT_EQ(game().getItemExtraLifeCount(), 0);

    game().addCoin(1);
    const int before = commits();
    orderPack("heartPlusItemButtonEn.png", "itemFiveButtonEn.png");
    orderPack("doubleJumpItemButtonEn.png", "itemFifteenButtonEn.png");
    EXPECT_EQ(commits(), before + 2);
    EXPECT_EQ(onDisk("I_EL"), 5);
    EXPECT_EQ(onDisk("I_DJ"), 15);
    // The backup is written along with the counter, so that a counter found broken later can be
    // restored from it.
    EXPECT_EQ(onDisk("DoubleJumpBackup"), 15);
    EXPECT_EQ(coinsOnDisk(), 1);
    EXPECT_EQ(gemsOnDisk(), 1);

    // The one gem left cannot pay for this pack, so the way leads to the gem store this time.
    orderPack("immortalItemButtonEn.png", "itemThirtyFiveButtonEn.png");
    pressAndSettle("yesButton.png");
    EXPECT_EQ(game().getPage(), PAGE_GEM);
}

TEST_F(GameStartTest, ABrokenCounterIsResetToItsBackup) {
    show();
    // A count from 0 to 10000 is kept. A negative or larger one is replaced by its backup, and by
    // zero if the backup is out of range too, as 20000 is.
    for (const auto& [count, backup, repaired] :
         {std::array{-3, 40, 40}, {-3, 20000, 0}, {10000, 40, 10000}, {10001, 40, 40}}) {
        store().setInt("I_GM", count);
        store().setInt("GuidedMissileBackup", backup);
        screen().setStage();
        EXPECT_EQ(game().getItemGuidedMissileCount(), repaired) << count << ", " << backup;
    }
}

TEST_F(GameStartTest, FlagsAreBoughtInOneFlushAndOneIsSpentToStart) {
    show(0, 44);
    game().setFlag(0);
    screen().setTag(0);
    screen().confirmBuyingFlags(screen());
    settle();
    const int before = commits();
    tapOn(listButton("blueButton.png", 1));
    EXPECT_EQ(commits(), before + 1);
    // Flags are saved negated, so -20 stands for the twenty just bought. They cost 35 of the 44
    // gems.
    EXPECT_EQ(onDisk("FCnt"), -20);
    EXPECT_EQ(gemsOnDisk(), 9);
    settle();
    pressAndSettle("yesButton.png");

    // Nine gems are too few for this row. Two windows then have to be closed, the gem store and
    // the one it was opened from.
    tapOn(listButton("blueButton.png", 0));
    settle();
    EXPECT_EQ(game().getPage(), PAGE_GEM);
    pressAndSettle("yellowCloseButton.png");
    pressAndSettle("yellowCloseButton.png");

    screen().onUseHeartComplete();
    wait(1);
    // One of the twenty flags was spent on the start.
    EXPECT_EQ(game().getFlag(), 19);
    EXPECT_TRUE(game().getCurrentStageLayer()->isRunning());
}

} // namespace
} // namespace quorvane
