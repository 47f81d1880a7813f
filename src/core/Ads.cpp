/*
 * Passes requests for banners, interstitials and reward videos to the platform, and holds
 * interstitials back with a saved counter.
 */
#include "core/GameManager.h"

#include "core/SavedKeys.h"
#include "engine/services/Store.h"
#include "platform/NativeInterface.h"
#include "platform/Platform.h"

namespace quorvane {
namespace {

constexpr const char* bannerPlacement = "home";
constexpr const char* interstitialPlacement = "gameover";
constexpr int requestsBetweenInterstitials = 2;

} // namespace

void GameManager::showBanner() {
    platform().ads.show(bannerPlacement);
}

void GameManager::hideBanner() {
    platform().ads.hide(bannerPlacement);
}

void GameManager::showInterstitial() {
    // The counter starts at 1 in a new save, so the second request shows the first ad. The reset
    // to 0 then lets two requests pass, and from there on every third one shows an ad. Saving it
    // keeps the rhythm across restarts.
    const int passed = store().getInt(saved::adsCounter, 1);
    const bool due = passed >= requestsBetweenInterstitials;
    if (due) {
        platform().ads.show(interstitialPlacement);
    }
    store().setInt(saved::adsCounter, due ? 0 : passed + 1);
    store().flush();
}

void GameManager::showVideo(VideoRewardKind reward) {
    videoRewardKind = reward;
    NativeInterface::NativeInterface::showUnityAdsVideo();
}

void GameManager::SendAchievement(const char* key, float /*percent*/) {
    // No service takes these reports, so the name goes no further than the log.
    if (marketId == MarketId::MacAppStore) {
        logDebug("%s_Mac", key);
    }
}

} // namespace quorvane
