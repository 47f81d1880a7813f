#pragma once

#include "core/Market.h"
#include "platform/Purchases.h"

#include <array>

// What is sold for real money.

namespace quorvane {

enum class GemProduct {
    Gems10 = 1,
    Gems50,
    Gems110,
    Gems360,
    Gems650,
    StarterSmall = 7,
    StarterMiddle,
    StarterBig,
    OneTimeOffer,
};

struct ProductInfo {
    GemProduct product;
    /// In the product list, and in most markets for a purchase too.
    const char* name;
    /// In GameManager::productPrices.
    std::size_t priceSlot;
    int gems = 0;
    int coins = 0;

    constexpr bool isGemPack() const { return gems > 0; }
    constexpr bool isStarterPack() const { return coins > 0; }
};

inline constexpr std::array<ProductInfo, 9> productTable{{
    {.product = GemProduct::Gems10, .name = "quorv_1_free", .priceSlot = 1, .gems = 10},
    {.product = GemProduct::Gems50, .name = "quorv_5_free", .priceSlot = 2, .gems = 50},
    {.product = GemProduct::Gems110, .name = "quorv_10_free", .priceSlot = 3, .gems = 110},
    {.product = GemProduct::Gems360, .name = "quorv_30_free", .priceSlot = 4, .gems = 360},
    {.product = GemProduct::Gems650, .name = "quorv_50_free", .priceSlot = 5, .gems = 650},
    {.product = GemProduct::StarterSmall, .name = "quorv_start_small", .priceSlot = 6, .coins = 1000},
    {.product = GemProduct::StarterMiddle, .name = "quorv_start_middle", .priceSlot = 7, .coins = 6000},
    {.product = GemProduct::StarterBig, .name = "quorv_start_big", .priceSlot = 8, .coins = 15000},
    {.product = GemProduct::OneTimeOffer, .name = "quorv_one_time_offer", .priceSlot = 9},
}};

/// Null for a number that is no product.
const ProductInfo* findProduct(GemProduct product);
/// By its name in the table or in this build's market; null for any other.
const ProductInfo* findProduct(std::string_view name);

/// The name under which the gem store orders it there; empty where the market does not sell it.
std::string productNameIn(MarketId market, GemProduct product);
/// The line that a market's purchases log, or null.
const char* purchaseLogLineOf(MarketId market);

/// Hands over what was paid for and saves it in one flush. This is the store's fulfilment, so it has already run when
/// a screen hears of a success, and runs as well when no screen listens.
void grantPurchase(const Product& paid);

void logProductList(const std::vector<Product>& products);
/// Keeps the price text of each known product whose price is above 0.
void recordPrices(const std::vector<Product>& products);
/// Empty until the store has reported it.
std::string priceTextOf(GemProduct product);

} // namespace quorvane
