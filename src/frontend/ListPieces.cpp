/*
 * Builds the parts that lists share and sorts a running theme number into its world and its place
 * there.
 */
#include "frontend/ListPieces.h"

#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr std::array<ThemePlace, 7> themePlaces{{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}};

} // namespace

ThemePlace placeOfTheme(int theme) {
    // Theme 4 is the first of world 2. Numbers outside the table take the nearest end, so -1
    // counts as 0 and 9 as 6.
    return themePlaces[std::clamp(theme, 0, static_cast<int>(themePlaces.size()) - 1)];
}

std::shared_ptr<Menu> makeBackMenu(Pressable::Handler onTap) {
    auto menu = Menu::create({makeBackButton(std::move(onTap))});
    menu->setPosition(backButtonPosition());
    return menu;
}

std::shared_ptr<StrokeLabel> makeListLabel(std::string_view text, int fontSize, float outline, Color color) {
    return StrokeLabel::create(text, fontSize, outline, color, black, font::pixel);
}

} // namespace quorvane
