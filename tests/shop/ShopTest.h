#pragma once

#include "support/GameTest.h"

namespace quorvane {

/// The game with its save in a real file, so that a test can see what a sudden end of the program would leave.
class ShopTest : public GameTest {
protected:
    ShopTest() { keepSave(); }

    /// Launches with those balances, and saves.
    void reachTitle(int coins = 0, int gems = 0);
    void enterShop(int coins = 0, int gems = 0);
    /// Scrolls the node into view first.
    void tapOn(Node& node);
    /// The parts of a panel or a row, on screen or not.
    static Node& partOf(std::string_view panel, std::string_view name);
    static Node& listButton(std::string_view picture, int index);

    int onDisk(std::string_view key, int fallback = 0) const;
    int coinsOnDisk() const;
    int gemsOnDisk() const;
    /// How often the save has been written.
    int commits() const;
};

} // namespace quorvane
