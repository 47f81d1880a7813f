/*
 * Opens the store, social and privacy pages at the addresses in the host's settings. Each public
 * function picks an address and leaves the rest to openPage, so the handling of an address that is
 * not set lives in one place.
 */
#include "core/WebPages.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace quorvane {
namespace {

void openPage(const std::string& address, const char* page) {
    if (address.empty()) {
        engine::logInfo("the address of the %s page is not set", page);
        return;
    }
    platform().activity.openUrl(address);
}

bool hasStorePage(MarketId market) {
    using enum MarketId;
    return isOneOf(market, {AppStore, AppStoreFree, MacAppStore, GooglePlayPaid, GooglePlayFree, TStore, TStoreFree,
                            Naver, NaverFree, Olleh});
}

} // namespace

void openStorePage(MarketId market) {
    // A market outside the list ends here without a log line; a listed one that has no address is
    // logged by openPage.
    if (!hasStorePage(market)) {
        return;
    }
    // NaverFree, 20, shares the entry of Naver, 2. The other markets use their own number as the
    // key.
    const MarketId listedAs = market == MarketId::NaverFree ? MarketId::Naver : market;
    const auto& pages = platform().settings.storePages;
    const auto page = pages.find(static_cast<int>(listedAs));
    openPage(page == pages.end() ? "" : page->second, "store");
}

void openSocialPage() {
    openPage(platform().settings.socialPage, "social");
}

void openPrivacyPage() {
    openPage(platform().settings.privacyPage, "privacy");
}

} // namespace quorvane
