#pragma once

#include "ui/EnableLayer.h"

// A line of a shop's list: a pack's picture and the button that buys it.

namespace quorvane {

struct PackRow {
    std::string picture;
    /// How far the picture lies left of the row's centre.
    float pictureOffset;
    std::shared_ptr<MenuItem> button;
    /// How far the button's centre lies from the row's right end.
    float buttonInset;
    bool recommended;
};

PackRow rowPricedInGems(std::string_view buttonPicture, std::string_view picture, Pressable::Handler onBuy, int gems);
PackRow rowPricedInMoney(std::string_view picture, Pressable::Handler onBuy, std::string_view price, bool recommended);

/// The row's `anchor` lies at `position` in `parent`. Its button becomes one of the shop's menus.
void addPackRow(EnableLayer& shop, Node& parent, const PackRow& row, Vec2 position, Vec2 anchor = {0, 0});

} // namespace quorvane
