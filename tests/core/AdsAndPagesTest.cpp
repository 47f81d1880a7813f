/*
 * Checks when the game asks the platform for an advertisement or a web page, by reading the
 * requests recorded so far.
 */
#include "core/WebPages.h"
#include "support/CoreTest.h"

namespace quorvane {
namespace {

using AdsAndPagesTest = CoreTest;

TEST_F(AdsAndPagesTest, InterstitialsComeAtTheSecondRequestAndEveryThirdAfter) {
    // Running totals after each call: the second, fifth and eighth calls show one.
    for (const std::size_t shown : {0, 1, 1, 1, 2, 2, 2, 3}) {
        game().showInterstitial();
        EXPECT_EQ(standIns().requests().ads, std::vector<std::string>(shown, "show gameover"));
    }
}

TEST_F(AdsAndPagesTest, OnlyPagesWithAnAddressOpen) {
    // The keys are market codes, and a market without an entry opens nothing.
    platform().settings.storePages = {{2, "naver"}, {18, "no store page"}};
    platform().settings.privacyPage = "privacy";
    openStorePage(MarketId::NaverFree);
    openStorePage(MarketId::Ouya);
    openStorePage(MarketId::GooglePlayFree);
    openSocialPage();
    openPrivacyPage();
    EXPECT_EQ(standIns().requests().urls, (std::vector<std::string>{"naver", "privacy"}));
    EXPECT_EQ(logged("the address of the store page is not set"), 1);
}

} // namespace
} // namespace quorvane
