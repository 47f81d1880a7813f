#include "frontend/FrontendTest.h"

#include "shop/Products.h"

namespace quorvane {
namespace {

using enum StandIns::Answer;

class StarterOffer : public FrontendTest {
protected:
    void openOffer() {
        store().setBool(saved::isFirstPlaying, false);
        goToTitle();
        standIns().hold();
        ASSERT_EQ(settle().page, PAGE_STARTER);
    }

    Place answer(StandIns::Answer reply) {
        EXPECT_TRUE(standIns().answer(reply));
        return settle();
    }
};

TEST_F(StarterOffer, ComesEveryOtherRunUntilAPackIsBought) {
    keepSave();
    // Every restart counts as a run because the save is kept. The first run has no offer, and
    // after that it alternates.
    for (const bool offered : {false, true, false, true}) {
        restart();
        goToTitle();
        EXPECT_EQ(sees("btnSmall"), offered);
    }
    choose("btnSmall");
    wait(1);
    // Two runs are needed, since one of them would have been due for an offer anyway.
    for (int run = 0; run < 2; ++run) {
        restart();
        goToTitle();
        EXPECT_FALSE(sees("btnSmall"));
    }
}

TEST_F(StarterOffer, TakesOneOrderAtATimeAndClosesOnPayment) {
    openOffer();
    const int coins = game().getCoin();
    EXPECT_EQ(findOnScreen("lblBigPrice")->text, priceTextOf(GemProduct::StarterBig));

    for (const auto refusal : {Fail, Cancel}) {
        // Three presses must add a single order: while the first is unanswered, neither the second
        // pack nor the close button reacts.
        const std::size_t orders = standIns().requests().purchases.size();
        choose("btnSmall");
        choose("btnMiddle");
        EXPECT_EQ(choose("btnClose").page, PAGE_STARTER);
        EXPECT_EQ(standIns().requests().purchases.size(), orders + 1);
        EXPECT_EQ(answer(refusal).page, PAGE_STARTER);
        EXPECT_FALSE(sees("sandglass.png"));
    }

    choose("btnBig");
    EXPECT_EQ(answer(Ok), onTitle);
    EXPECT_FALSE(sees("btnBig"));
    EXPECT_EQ(game().getCoin(), coins + 15000);
    EXPECT_EQ(game().getLastWeapon(), WeaponKind::RocketLauncher);
    EXPECT_EQ(back().page, PAGE_QUIT);
}

TEST_F(StarterOffer, APaymentThatComesAfterClosingLeavesThePageAlone) {
    openOffer();
    const int coins = game().getCoin();
    choose("btnMiddle");
    ASSERT_EQ(back(), onTitle);
    ASSERT_EQ(tapAt(startBand), onThemeList);

    // The coins are still credited, but the theme list stays in front.
    EXPECT_EQ(answer(Ok), onThemeList);
    EXPECT_EQ(game().getCoin(), coins + 6000);
}

} // namespace
} // namespace quorvane
