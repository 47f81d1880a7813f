#pragma once

#include <initializer_list>

namespace quorvane {

/// The store that a build is made for.
enum class MarketId {
    AppStore = 0,
    GooglePlayPaid = 1,
    Naver = 2,
    PartnerA = 3,
    TStore = 4,
    Olleh = 5,
    UPlus = 6,
    PartnerB = 7,
    PartnerC = 8,
    GooglePlayFree = 9,
    PartnerD = 10,
    SamsungApps = 11,
    MacAppStore = 14,
    Daduzi = 16,
    NoPurchases = 17,
    Ouya = 18,
    TStoreFree = 19,
    NaverFree = 20,
    AppStoreFree = 21,
    AndroidTv = 22,
};

constexpr bool isOneOf(MarketId market, std::initializer_list<MarketId> markets) {
    for (const MarketId listed : markets) {
        if (listed == market) {
            return true;
        }
    }
    return false;
}

/// Played without a touch screen: lists get scroll arrows and the on-screen pad is hidden.
constexpr bool isTelevision(MarketId market) {
    return isOneOf(market, {MarketId::Daduzi, MarketId::Ouya, MarketId::AndroidTv});
}

/// These builds never lead the player from a stage into a shop.
constexpr bool isPartner(MarketId market) {
    return isOneOf(market, {MarketId::PartnerA, MarketId::PartnerB, MarketId::PartnerC, MarketId::PartnerD});
}

} // namespace quorvane
