/*
 * Takes the game from launch to the shop with chosen balances, then checks results in the save
 * file rather than in the running game. Coins and gems are stored negated, so the code that writes
 * them and the code that reads them back both flip the sign. The flush after each step puts the
 * state on disk before a test reads it.
 */
#include "shop/ShopTest.h"

#include "core/SavedKeys.h"
#include "engine/widgets/ScrollView.h"

#include <fstream>

namespace quorvane {

void ShopTest::reachTitle(int coins, int gems) {
    store().setInt(saved::coins, -coins);
    store().setInt(saved::gems, -gems);
    goToTitle();
    settle();
    game().flush();
}

void ShopTest::enterShop(int coins, int gems) {
    reachTitle(coins, gems);
    pressAndSettle("mainShopButtonEn.png");
    game().flush();
}

void ShopTest::tapOn(Node& node) {
    const auto centreOf = [](const Node& part) { return part.toScreen()(part.size().centre()); };
    // Lists are scrolled from the innermost outwards, and the node's centre is worked out again
    // each time, since the scroll before has moved it.
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(above)) {
            const Vec2 offset = list->size().centre() - list->fromScreen(centreOf(node));
            list->setContentPosition(list->content().position() + offset);
        }
    }
    driver().tap(centreOf(node));
}

Node& ShopTest::partOf(std::string_view panel, std::string_view name) {
    return *scenes().running()->find(panel)->find(name);
}

Node& ShopTest::listButton(std::string_view picture, int index) {
    std::vector<Node*> buttons;
    for (const Seen& seen : visibleNodes()) {
        if (seen.picture == picture) {
            buttons.push_back(seen.node);
        }
    }
    return *buttons.at(static_cast<std::size_t>(index));
}

int ShopTest::onDisk(std::string_view key, int fallback) const {
    // A second store opened on the same folder sees the file, not what the running game still
    // holds in memory.
    return Store(options.dataFolder).getInt(key, fallback);
}

int ShopTest::coinsOnDisk() const {
    return -onDisk(saved::coins);
}

int ShopTest::gemsOnDisk() const {
    return -onDisk(saved::gems);
}

int ShopTest::commits() const {
    // SQLite counts its transactions in the file's header, high byte first.
    constexpr int counterOffset = 24;
    std::ifstream file(options.dataFolder + "/settings.db", std::ios::binary);
    file.seekg(counterOffset);
    int count = 0;
    for (int byte = 0; byte < 4; ++byte) {
        // Bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
        count = count * 256 + file.get();
    }
    return count;
}

} // namespace quorvane
