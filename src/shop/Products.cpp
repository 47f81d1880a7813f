/*
 * Maps the products sold for money to their names in the markets, and turns a paid product back
 * into gems, coins or a weapon. Names go out through productNameIn; grantPurchase takes a paid
 * name, lets findProduct resolve it to a row of productTable, and credits what the row holds.
 * Price texts reported by the store are kept in the game manager's productPrices under the row's
 * slot, where priceTextOf reads them.
 */
#include "shop/Products.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "shop/ShopAchievements.h"

#include <algorithm>
#include <variant>

namespace quorvane {
namespace {

using GemPackNames = std::array<const char*, 5>;

/// A market that has its own names for the gem packs, and sells nothing else through the gem store.
struct MarketCatalogue {
    MarketId market;
    /// Either a name for each pack, or one format that takes the product's number.
    std::variant<GemPackNames, const char*> names;
    const char* logLine = nullptr;

    // Only for the gem packs, whose numbers run from 1 to 5; a starter pack's number would run
    // past the list. Gems50 is number 2, so it takes entry 1 of a list, or turns "quorv_%d" into
    // "quorv_2".
    std::string nameOf(GemProduct pack) const {
        const int number = static_cast<int>(pack);
        const auto* listed = std::get_if<GemPackNames>(&names);
        return listed ? (*listed)[number - 1] : formatText(std::get<const char*>(names), number);
    }
};

constexpr GemPackNames carrierNames{"0910016257", "0910016258", "0910016259", "0910016260", "0910016261"};

constexpr std::array<MarketCatalogue, 10> catalogues{{
    {MarketId::AppStore, GemPackNames{"quorv_1", "quorv_5", "quorv_10", "quorv_30", "quorv_50"}},
    {MarketId::Olleh, "quorv_%d", "olleh purchase start!"},
    {MarketId::MacAppStore, "quorv_%d_mac"},
    {MarketId::TStore, carrierNames, "tstore purchase start!"},
    {MarketId::UPlus, carrierNames, "UPLUS purchase start!"},
    {MarketId::TStoreFree, GemPackNames{"0910021138", "0910021139", "0910021140", "0910021141", "0910021142"},
     "tstore purchase free start!"},
    {MarketId::SamsungApps,
     GemPackNames{"000001012730", "000001012731", "000001012732", "000001012733", "000001012734"},
     "samsung apps purchase start!"},
    {MarketId::Naver, GemPackNames{"1000007658", "1000007659", "1000007660", "1000007661", "1000007662"}},
    {MarketId::NaverFree, GemPackNames{"1000010614", "1000010615", "1000010616", "1000010617", "1000010618"}},
    {MarketId::Daduzi, GemPackNames{"quorvane_1", "quorvane_5", "quorvane_10", "quorvane_30", "quorvane_50"},
     "Daduzi purchase start!"},
}};

// The result points into the table itself, so the table must outlive it; both tables searched here
// are constants.
template <class Table, class Test> const auto* findIn(const Table& table, Test matches) {
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? nullptr : &*found;
}

const MarketCatalogue* catalogueOf(MarketId market) {
    return findIn(catalogues, [&](const MarketCatalogue& row) { return row.market == market; });
}

void grantStarterPack(const ProductInfo& pack) {
    game().setBoolForKey(saved::starterPackPurchased, true);
    game().addCoin(pack.coins);
    if (pack.product == GemProduct::StarterBig) {
        game().setWeaponUnlocked(WeaponKind::RocketLauncher);
        game().setLastWeapon(WeaponKind::RocketLauncher);
        completeAchievement(AchievementId::RocketMania);
    }
    // Comes last so that it covers the purchased mark, the coins, the weapon and the achievement;
    // completeAchievement leaves flushing to its caller.
    game().flush();
}

} // namespace

const ProductInfo* findProduct(GemProduct product) {
    return findIn(productTable, [&](const ProductInfo& row) { return row.product == product; });
}

const ProductInfo* findProduct(std::string_view name) {
    return findIn(productTable, [&](const ProductInfo& row) {
        // A market without a name for the product yields an empty string, so an empty paid name
        // must not be compared with it. In a Mac App Store build "quorv_2_mac" finds Gems50.
        return name == row.name || (!name.empty() && name == productNameIn(game().marketId, row.product));
    });
}

std::string productNameIn(MarketId market, GemProduct product) {
    const ProductInfo* info = findProduct(product);
    if (!info) {
        return {};
    }
    // These markets order by the table's own names, starter packs included. The others have names
    // for the gem packs only.
    if (isOneOf(market, {MarketId::GooglePlayFree, MarketId::GooglePlayPaid, MarketId::AppStoreFree})) {
        return info->name;
    }
    const MarketCatalogue* catalogue = catalogueOf(market);
    return catalogue && info->isGemPack() ? catalogue->nameOf(product) : "";
}

const char* purchaseLogLineOf(MarketId market) {
    const MarketCatalogue* catalogue = catalogueOf(market);
    return catalogue ? catalogue->logLine : nullptr;
}

void grantPurchase(const Product& paid) {
    const ProductInfo* info = findProduct(paid.name);
    if (info && info->isGemPack()) {
        game().addGem(info->gems);
    } else if (info && info->isStarterPack()) {
        grantStarterPack(*info);
    } else {
        game().flush();
    }
}

void logProductList(const std::vector<Product>& products) {
    logInfo("onProductRequestSuccess");
    for (const Product& product : products) {
        logInfo("product id: %s", product.id.c_str());
        logInfo("product name: %s", product.name.c_str());
        logInfo("product price: %s, value: %f", product.price.c_str(), static_cast<double>(product.priceValue));
    }
}

void recordPrices(const std::vector<Product>& products) {
    for (const Product& product : products) {
        // Unlike findProduct, this ignores the market's own names: a product list carries the
        // table's.
        const ProductInfo* info =
            findIn(productTable, [&](const ProductInfo& row) { return product.name == row.name; });
        if (info && product.priceValue > 0) {
            // Slots are not product numbers: StarterSmall is product 7 but has slot 6.
            game().productPrices[info->priceSlot] = product.price;
        }
    }
}

std::string priceTextOf(GemProduct product) {
    const ProductInfo* info = findProduct(product);
    return info ? game().productPrices[info->priceSlot] : "";
}

} // namespace quorvane
