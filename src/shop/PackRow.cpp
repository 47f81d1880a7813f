/*
 * Builds the rows of a shop's list in two steps. One of two functions first makes a PackRow, with
 * a button that shows a price in gems or in money; addPackRow then puts the background, the
 * picture and the button into the parent.
 */
#include "shop/PackRow.h"

#include "core/LanguageManager.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

// The comparison is strict: at 500 gems a row gets the tag, at 400 it does not.
constexpr int recommendedAboveGems = 400;
constexpr float priceMarginPoints = 14;

void addPrice(MenuItem& button, std::string_view price, const char* fontFile, float offsetX) {
    auto label = StrokeLabel::create(price, 40, 4, black, white, fontFile);
    // The label's centre lies offsetX right of the button's, so the room to the right edge counts,
    // twice. On a 200 wide button with offset 35 that leaves 200 - 2 * (35 + 14) = 102.
    label->shrinkToFit({button.size().width - 2 * (offsetX + priceMarginPoints), 0});
    button.addChildAt(label, button.size().centre() + Vec2{offsetX, 0}, 10);
}

} // namespace

PackRow rowPricedInGems(std::string_view buttonPicture, std::string_view picture, Pressable::Handler onBuy, int gems) {
    const auto button = MenuItem::create(buttonPicture, std::move(onBuy));
    const Vec2 centre = button->size().centre();
    addPrice(*button, formatText("%d", gems), font::pixel, 35);
    button->addChildAt(Sprite::fromFile("gem.png"), centre + Vec2{-55, 0});
    button->addChildAt(Sprite::fromFile("multiplier.png"), centre + Vec2{-26, -14});
    return {.picture = std::string(picture),
            .pictureOffset = 110,
            .button = button,
            .buttonInset = 120,
            .recommended = gems > recommendedAboveGems};
}

PackRow rowPricedInMoney(std::string_view picture, Pressable::Handler onBuy, std::string_view price, bool recommended) {
    const auto button = MenuItem::create("blueLongButton.png", std::move(onBuy));
    addPrice(*button, price, font::cjk, 0);
    return {.picture = std::string(picture),
            .pictureOffset = 130,
            .button = button,
            .buttonInset = 150,
            .recommended = recommended};
}

void addPackRow(EnableLayer& shop, Node& parent, const PackRow& row, Vec2 position, Vec2 anchor) {
    Sprite* plate = parent.addChildAt(Sprite::fromFile("goldShopItemBackground.png"), position);
    plate->setAnchor(anchor);
    plate->addChildAt(Sprite::fromFile(row.picture), plate->size().centre() - Vec2{row.pictureOffset, 0});
    if (row.recommended) {
        plate->addChildAt(Sprite::fromFile(localizedPicture("recommandTag.png")), {0, plate->size().height})
            ->setAnchor({0, 1});
    }
    // Taken after the anchor is set, since that moves the plate. The box is in the parent's
    // coordinates, which the button needs as it is added there.
    const Rect box = plate->boundingBox();
    shop.addMenu(row.button, {box.right() - row.buttonInset, box.centre().y}, parent);
}

} // namespace quorvane
