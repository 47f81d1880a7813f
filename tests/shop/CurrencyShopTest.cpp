/*
 * Covers the shop that trades gems for coins and the store that sells gems, comparing the save on
 * disk as well as the running game. GemStoreTest opens the gem store with payments held, so a test
 * first places orders and then answers them, oldest first, with the outcome it wants. Many checks
 * stand between a tap or an answer and the next settle, because they are about what is saved at
 * that very moment.
 */
#include "core/LanguageManager.h"
#include "shop/GemShopLayer.h"
#include "shop/ShopTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using Answer = StandIns::Answer;
using CoinShopTest = ShopTest;

TEST_F(CoinShopTest, EachPackTradesItsGemsForItsCoinsInOneFlush) {
    constexpr std::array<std::pair<int, int>, 5> packs{
        {{10, 1000}, {50, 5000}, {100, 11000}, {300, 36000}, {500, 65000}}};
    int coins = 0;
    // Exactly the sum of the five prices, 10 + 50 + 100 + 300 + 500, so the last pack also shows
    // that a balance equal to the price is enough.
    int gems = 960;
    reachTitle(coins, gems);
    pressAndSettle("coinTopButton.png");
    EXPECT_EQ(countOf("recommandTagEn.png"), 1);

    int row = 0;
    for (const auto& [price, amount] : packs) {
        const int before = commits();
        tapOn(listButton("blueButton.png", row++));
        // Gems and coins have to go out in the same flush. With two, a game stopped in between
        // would keep one half of the trade.
        EXPECT_EQ(commits(), before + 1);
        // The expected totals are advanced inside the comparisons: after the third pack they stand
        // at 17000 coins and 800 gems.
        EXPECT_EQ(coinsOnDisk(), coins += amount);
        EXPECT_EQ(gemsOnDisk(), gems -= price);
        settle();
        EXPECT_TRUE(sees(std::to_string(coins)));
        pressAndSettle("yesButton.png");
    }
    pressAndSettle("yellowCloseButton.png");
    EXPECT_EQ(game().getPage(), PAGE_TITLE);
}

TEST_F(CoinShopTest, MarketsWithoutAStoreKeepItShut) {
    enterShop(0, 9);
    // In this market neither button may open anything, so the page stays the shop.
    game().marketId = MarketId::NoPurchases;
    pressAndSettle("coinTopButton.png");
    pressAndSettle("gemTopButton.png");
    EXPECT_EQ(game().getPage(), PAGE_SHOP);

    // Here the coin shop does open, but nine gems are one short of the cheapest pack. The message
    // appears and both balances stay as they were.
    game().marketId = MarketId::Ouya;
    pressAndSettle("coinTopButton.png");
    tapOn(listButton("blueButton.png", 0));
    settle();
    EXPECT_TRUE(sees("Not enough gems."));
    EXPECT_EQ(game().getGem(), 9);
    EXPECT_EQ(game().getCoin(), 0);
}

class GemStoreTest : public ShopTest {
protected:
    GemStoreTest() {
        reachTitle();
        standIns().hold();
        pressAndSettle("gemTopButton.png");
    }

    void order(int row) {
        tapOn(listButton("blueLongButton.png", row));
        settle();
    }
    // Fails if no order is waiting, so a test cannot pass by answering nothing.
    void answer(Answer answer) {
        ASSERT_TRUE(standIns().answer(answer));
        settle();
    }
    void expectStoreCloses() {
        pressAndSettle("yellowCloseButton.png");
        EXPECT_EQ(game().getPage(), PAGE_TITLE);
    }
};

TEST_F(GemStoreTest, EachPackIsSavedAtOnceAndOnlyOnceHoweverOftenItIsReported) {
    int gems = 0;
    int row = 0;
    for (const int amount : {10, 50, 110, 360, 650}) {
        order(row++);
        EXPECT_TRUE(sees("sandglass.png"));
        // Answers without settling, so the next line proves that the gems are on disk before
        // another frame has run.
        standIns().answer(Answer::Ok);
        EXPECT_EQ(gemsOnDisk(), gems += amount);
        // The same payment is reported again and may bring neither more gems nor a second message
        // of thanks.
        standIns().answerAgain();
        settle();
        EXPECT_EQ(countOf(text(TextId::ThanksForPurchasing)), 1);
        pressAndSettle("yesButton.png");
    }
    EXPECT_EQ(game().getGem(), gems);
    expectStoreCloses();
}

TEST_F(GemStoreTest, AFailedOrCancelledPurchaseGrantsNothingAndFreesTheStore) {
    // The second round orders the same pack again, which works only if the first refusal has
    // released the store.
    for (const Answer refusal : {Answer::Fail, Answer::Cancel}) {
        order(4);
        answer(refusal);
        EXPECT_FALSE(sees("sandglass.png"));
        EXPECT_FALSE(sees(text(TextId::ThanksForPurchasing)));
    }
    EXPECT_EQ(game().getGem(), 0);
    expectStoreCloses();
}

TEST_F(GemStoreTest, TheGrantFollowsTheReportAndNotTheLastTap) {
    order(0);
    // The second order is placed while the first is still open. The success belongs to the first,
    // so 10 gems are due and not the 650 of the row tapped last.
    order(4);
    answer(Answer::Ok);
    answer(Answer::Cancel);
    EXPECT_EQ(gemsOnDisk(), 10);
    pressAndSettle("yesButton.png");
    expectStoreCloses();
}

TEST_F(GemStoreTest, ADoubleTapOrdersOnce) {
    // No frame passes between this tap and the one in order, so the second has to be turned away
    // before the screen has had time to change.
    tapOn(listButton("blueLongButton.png", 1));
    order(1);
    EXPECT_THAT(standIns().requests().purchases, testing::ElementsAre("quorv_5_free"));
}

TEST_F(GemStoreTest, APaymentReportedAfterTheStoreClosedIsStillGranted) {
    order(1);
    order(2);
    // Both orders are still open when the store closes. The first is granted on the title page and
    // the second during a stage, 50 + 110 = 160 gems, and neither moves the player to another
    // page.
    pressBack();
    settle();
    answer(Answer::Ok);
    EXPECT_EQ(gemsOnDisk(), 50);
    EXPECT_EQ(game().getPage(), PAGE_TITLE);

    driver().startStage(1, 1);
    answer(Answer::Ok);
    EXPECT_EQ(gemsOnDisk(), 160);
    EXPECT_EQ(game().getPage(), PAGE_STAGE);
}

TEST_F(GemStoreTest, EachMarketOrdersAndGrantsUnderItsOwnNames) {
    // A product name does not settle the amount by itself: quorv_5 stands for 50 gems in one
    // market and 650 in another. The grant therefore has to take the market into account.
    const struct {
        MarketId market;
        int row;
        const char* name;
        int gems;
    } cases[]{
        {MarketId::AppStore, 1, "quorv_5", 50},          {MarketId::Olleh, 4, "quorv_5", 650},
        {MarketId::MacAppStore, 2, "quorv_3_mac", 110},  {MarketId::UPlus, 3, "0910016260", 360},
        {MarketId::AppStoreFree, 0, "quorv_1_free", 10},
    };
    for (const auto& [market, row, name, gems] : cases) {
        const int before = game().getGem();
        game().marketId = market;
        order(row);
        answer(Answer::Ok);
        EXPECT_EQ(standIns().requests().purchases.back(), name);
        EXPECT_EQ(game().getGem(), before + gems) << name;
        pressAndSettle("yesButton.png");
    }
}

TEST_F(GemStoreTest, AMarketWithNoNameForThePackRefusesAndFreesTheStore) {
    for (const MarketId market : {MarketId::Ouya, MarketId::AndroidTv}) {
        game().marketId = market;
        order(0);
        EXPECT_TRUE(sees("Not available at the moment."));
        pressAndSettle("yesButton.png");
    }
    // The refusal comes before an order is sent, so there is nothing to answer later.
    EXPECT_TRUE(standIns().requests().purchases.empty());
    expectStoreCloses();
}

TEST_F(GemStoreTest, TheRarerBillingResultsAreExplainedAndLeaveTheStoreUsable) {
    for (const auto& [result, message] :
         {std::pair{BillingResult::ItemIdDiffers, "Item ID is different from the server!"},
          std::pair{BillingResult::AlreadyOwned, "Item already purchased."}}) {
        order(0);
        // The result is handed straight to the layer, while the order placed above stays
        // unanswered.
        GemShopLayer::callbackFromBilling(result);
        settle();
        EXPECT_TRUE(sees(message));
        pressAndSettle("yesButton.png");
    }
    expectStoreCloses();
    // A result code alone grants nothing, even when it says that the purchase succeeded.
    GemShopLayer::callbackFromBilling(BillingResult::Succeeded);
    EXPECT_EQ(game().getGem(), 0);
}

TEST_F(ShopTest, AStarterPackIsSavedWholeInOneFlushWithNoOfferOpen) {
    enterShop();
    standIns().hold();
    int coins = 0;
    for (const auto& [name, amount] :
         {std::pair{"quorv_start_small", 1000}, {"quorv_start_middle", 6000}, {"quorv_start_big", 15000}}) {
        // Checked before each pack, so it also shows that the small and the middle one do not
        // unlock the launcher.
        EXPECT_EQ(onDisk("MSUl"), 0);
        const int before = commits();
        platform().purchases.purchase(name);
        standIns().answer(Answer::Ok);
        standIns().answerAgain();
        EXPECT_EQ(commits(), before + 1);
        EXPECT_EQ(coinsOnDisk(), coins += amount);
        EXPECT_EQ(onDisk("StarterPackPurchased"), 1);
    }
    EXPECT_EQ(onDisk("MSUl"), 1);
    EXPECT_EQ(onDisk("LastWeapon"), 3);
    EXPECT_EQ(onDisk("RM"), 1);

    tapOn(partOf("pnlWeapon_3", "btnUnlock"));
    // The largest pack brought the launcher along, so its unlock button may no longer take coins.
    // The balance stays at 1000 + 6000 + 15000 = 22000.
    EXPECT_EQ(game().getCoin(), coins) << "the launcher was paid for twice";
}

} // namespace
} // namespace quorvane
