/*
 * Checks the shop for weapons and costumes: prices, refusals, what is saved, what is offered and
 * how the pages lead into one another. ShopPurchase takes a table of purchases through the same
 * course, one coin short first and then with the exact price. The other tests follow longer paths,
 * such as a purchase carried through a restart into a stage, or a shortage of coins that ends in
 * the gem store. Buttons are found through their panel, since the panels share button names.
 */
#include "shop/ShopLayer.h"

#include "core/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "shop/ShopTest.h"
#include "world/HelloWorld.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;

// One row for ShopPurchase. The values in savedBefore are stored before the shop opens, and those
// in savedAfter are expected on disk right after the purchase. The name becomes part of the test's
// name, so it may hold only letters and digits.
struct Purchase {
    const char* name;
    const char* panel;
    const char* button;
    int price;
    std::vector<std::pair<const char*, int>> savedBefore;
    std::vector<std::pair<const char*, int>> savedAfter;
};

// Upgrades need the state just below them: LastPower starts at level 7 of an unlocked weapon and
// ends at 8.
const std::vector<Purchase> purchases{
    {"DoubleGun", "pnlWeapon_1", "btnUnlock", 2000, {}, {{"ABUl", 1}, {"LastWeapon", 1}}},
    {"Rockets", "pnlWeapon_3", "btnUnlock", 6000, {}, {{"MSUl", 1}, {"LastWeapon", 3}, {"RM", 1}}},
    {"FirstPower", "pnlWeapon_0", "btnPower", 100, {}, {{"GPow", 2}}},
    {"LastPower", "pnlWeapon_2", "btnPower", 2100, {{"FGUl", 1}, {"FGPow", 7}}, {{"FGPow", 8}}},
    {"Rate", "pnlWeapon_3", "btnRate", 1200, {{"MSUl", 1}, {"MSRt", 3}}, {{"MSRt", 4}}},
    {"Bunny", "pnlCostume_10", "btnSelect", 10000, {}, {{"C_Bn", 1}, {"LastCostume", 10}, {"C_G", 1}}},
    {"Santa", "pnlCostume_15", "btnSelect", 15000, {}, {{"C_S", 1}, {"LastCostume", 15}}},
};

class ShopPurchase : public ShopTest, public testing::WithParamInterface<Purchase> {};

TEST_P(ShopPurchase, NeedsItsWholePriceAndIsSavedWithItInOneFlush) {
    const Purchase& purchase = GetParam();
    for (const auto& [key, value] : purchase.savedBefore) {
        store().setInt(key, value);
    }
    // One coin short, so the first tap has to be refused.
    enterShop(purchase.price - 1);
    Node& button = partOf(purchase.panel, purchase.button);
    EXPECT_EQ(button.find<Label>("lblPrice")->text(), std::to_string(purchase.price));
    // Taken before the refused tap, so the single flush counted further down also proves that the
    // refusal wrote nothing.
    const int before = commits();

    tapOn(button);
    settle();
    EXPECT_TRUE(sees(text(TextId::NotEnoughCoins)));
    EXPECT_EQ(sounds.back(), "rocketLaunch.wav");
    pressAndSettle("yellowCloseButton.png");
    EXPECT_EQ(game().getPage(), PAGE_SHOP);
    EXPECT_EQ(game().getCoin(), purchase.price - 1);

    game().addCoin(1);
    tapOn(button);
    // Compared before the screen settles: the price and the goods have to be saved together by the
    // tap itself.
    EXPECT_EQ(commits(), before + 1);
    EXPECT_EQ(coinsOnDisk(), 0);
    for (const auto& [key, value] : purchase.savedAfter) {
        EXPECT_EQ(onDisk(key), value) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ShopPurchase, testing::ValuesIn(purchases),
                         [](const auto& row) { return row.param.name; });

TEST_F(ShopTest, WhatIsBoughtIsWornAndFiredInTheNextStageEvenAfterARestart) {
    enterShop(20000);
    tapOn(partOf("pnlWeapon_1", "btnUnlock"));
    tapOn(partOf("pnlWeapon_1", "btnPower"));
    tapOn(partOf("pnlCostume_6", "btnSelect"));
    tapOn(partOf("pnlCostume_1", "btnSelect"));
    // Costume 6 is already owned, so this tap wears it again without a charge. The sum at the end
    // counts its 6000 coins once.
    tapOn(partOf("pnlCostume_6", "btnSelect"));

    // Everything checked from here on has to come out of the save, not out of what the shop left
    // in memory.
    restart();
    driver().startStage(1, 1);
    const Droppable& hero = *game().getCurrentStageLayer()->player;
    EXPECT_EQ(hero.weapon, WeaponKind::DoubleGun);
    EXPECT_EQ(hero.costume, CostumeIndex::Iron);
    EXPECT_EQ(game().getBulletType(), 2);
    EXPECT_EQ(game().getCoin(), 20000 - 2000 - 200 - 6000 - 1000);
}

TEST_F(ShopTest, OffersOnlyWhatIsLeftToBuy) {
    store().setInt("LastWeapon", 3);
    store().setBool("FGUl", true);
    enterShop(3000);
    const auto offers = [](const char* panel) {
        std::vector<std::string> shown;
        for (const char* button : {"btnSelect", "btnUnlock", "btnPower", "btnRate"}) {
            if (partOf(panel, button).isVisible()) {
                shown.emplace_back(button);
            }
        }
        return shown;
    };
    // Seven taps raise the gun from level 1 to 8 and cost 2800 coins together. The last two must
    // do nothing, which leaves 200.
    for (int tap = 0; tap < 9; ++tap) {
        tapOn(partOf("pnlWeapon_0", "btnPower"));
    }

    EXPECT_EQ(game().getCoin(), 200);
    EXPECT_EQ(dynamic_cast<LoadingBar&>(partOf("pnlWeapon_0", "lbPower")).percent(), 100);
    // One level of eight is 12.5 percent.
    EXPECT_EQ(dynamic_cast<LoadingBar&>(partOf("pnlWeapon_0", "lbRate")).percent(), 12.5f);
    EXPECT_THAT(offers("pnlWeapon_0"), ElementsAre("btnSelect", "btnRate"));
    EXPECT_THAT(offers("pnlWeapon_1"), ElementsAre("btnUnlock"));
    EXPECT_THAT(offers("pnlWeapon_2"), ElementsAre("btnSelect", "btnPower"));
    // The weapon in use offers no selection. Its power and the rate of weapon 2 have no button
    // although neither was upgraded here.
    EXPECT_THAT(offers("pnlWeapon_3"), ElementsAre("btnRate"));
}

TEST_F(ShopTest, ACostumeRevealsItsSkillOnceBoughtAndAchievementsAreAnnounced) {
    // Enough for exactly the costume at 10000 and the launcher at 6000.
    enterShop(16000);
    standIns().setSignedIn(true);
    // The label is looked up once and read again after the purchase, so the text has to change in
    // the label that is already on show.
    const auto& skill = dynamic_cast<Label&>(partOf("pnlCostume_10", "lblDescription"));
    EXPECT_EQ(skill.text(), "???");

    tapOn(partOf("pnlCostume_10", "btnSelect"));
    tapOn(partOf("pnlWeapon_3", "btnUnlock"));
    wait(1);
    EXPECT_EQ(skill.text(), "Wolf Stop");
    EXPECT_EQ(partOf("pnlCostume_10", "sptHero").color(), white);
    EXPECT_TRUE(sees("Rocket mania"));
    EXPECT_THAT(standIns().requests().achievements, ElementsAre("unlock bunny", "unlock qv1_rocket_mania"));
    // By now the announcement has to have left the screen again.
    wait(1.2f);
    EXPECT_EQ(countOf("achievementBar.png"), 0);
}

TEST_F(ShopTest, AShortageLeadsThroughBothShopsAndTheBackKeyClosesOneAtATime) {
    // Starts without coins or gems, so the upgrade leads to the coin shop and the cheapest pack
    // there leads on to the gem store.
    enterShop();
    tapOn(partOf("pnlWeapon_0", "btnPower"));
    settle();
    pressAndSettle("yesButton.png");
    tapOn(listButton("blueButton.png", 0));
    settle();
    ASSERT_EQ(game().getPage(), PAGE_GEM);
    tapOn(listButton("blueLongButton.png", 0));
    // Payments are not held in this test; the wait gives the order time to be answered.
    wait(1.2f);
    pressAndSettle("yesButton.png");

    pressBack();
    settle();
    ASSERT_EQ(game().getPage(), PAGE_GOLD);
    // The detour through the gem store must not replace the page the coin shop returns to, or the
    // next back key would miss the shop.
    EXPECT_EQ(game().previousPage, PAGE_SHOP);
    tapOn(listButton("blueButton.png", 0));
    settle();
    pressAndSettle("yesButton.png");

    pressBack();
    settle();
    ASSERT_EQ(game().getPage(), PAGE_SHOP);
    tapOn(partOf("pnlWeapon_0", "btnPower"));
    // Ten gems became 1000 coins, and the first upgrade took 100 of them.
    EXPECT_TRUE(sees("900"));
    EXPECT_EQ(gemsOnDisk(), 0);

    pressBack();
    EXPECT_EQ(game().getPage(), PAGE_TITLE);
    EXPECT_TRUE(sees("mainShopButtonEn.png"));
}

TEST_F(ShopTest, ABrokenLayoutIsReportedAndTheShopCanStillBeLeft) {
    useScratchAssets();
    // The layout has one weapon panel with nothing inside and no costume panels. Both are
    // reported, and the back button has to work nonetheless.
    scratch.write("Shop.csb", R"({"size": [960, 640], "children": [{"type": "scroll", "name": "svWeapon",
        "size": [9, 9], "content": [9, 9], "children": [{"type": "node", "name": "pnlWeapon_0", "size": [9, 9]}]}]})");
    enterShop();
    EXPECT_TRUE(takeError("pnlWeapon_0"));
    EXPECT_TRUE(takeError("pnlCostume_0"));
    press("backButtonEn.png");
    EXPECT_EQ(game().getPage(), PAGE_TITLE);
}

TEST_F(ShopTest, TheOneCoinUpgradeCompletesWeaponMasterAndKeepsTheLastCoin) {
    // Puts the other upgrades at their highest level, so that only the gun's power and rate are
    // left, one level short each.
    for (const char* key : {"ABPow", "FGPow", "ABRt", "MSRt"}) {
        store().setInt(key, 8);
    }
    store().setInt("GPow", 7);
    store().setInt("GRt", 7);
    enterShop(2);
    ShopLayer& shop = *game().shopLayer;

    // The first call spends one of the two coins and brings the power to its limit. The two calls
    // after it charge nothing: the power can rise no further, and the last coin is not accepted
    // for the rate.
    shop.upgradePower();
    shop.upgradePower();
    shop.upgradeRate();
    EXPECT_EQ(store().getInt("W_M", 0), 63);
    EXPECT_EQ(game().getCoin(), 1);

    // With a second coin the rate upgrade goes through, which was the last one missing for the
    // achievement.
    game().addCoin(1);
    shop.upgradeRate();
    shop.checkFashionShow();
    wait(1);
    EXPECT_TRUE(sees("Weapon Master"));
    EXPECT_EQ(store().getInt("F_S", 0), 1);
}

} // namespace
} // namespace quorvane
