/*
 * Builds the covers, backgrounds, labels and buttons that screens share, sized and placed from the
 * current window size. The functions keep no state: the caller receives each node unattached and
 * adds it to its own screen. Positions are therefore right for a parent whose origin is the
 * window's bottom left corner.
 */
#include "ui/widgets/Pieces.h"

#include "core/LanguageManager.h"

#include <algorithm>

namespace quorvane {
namespace {

// Gives one factor per axis: a 480 by 320 node in a 960 by 640 window gets 2 and 2. The lower
// bound of 1 avoids a division by zero for a node without a size.
Vec2 scaleToFillWindow(const Node& node) {
    const Size window = windowSize();
    return {window.width / std::max(node.size().width, 1.0f), window.height / std::max(node.size().height, 1.0f)};
}

std::shared_ptr<Button> overWindow(std::shared_ptr<Button> button) {
    const Vec2 scale = scaleToFillWindow(*button);
    button->setScale(scale.x, scale.y);
    button->setPosition(windowSize().centre());
    return button;
}

} // namespace

std::shared_ptr<Button> makeCover(Pressable::Handler onTap, std::string_view picture) {
    auto cover = overWindow(Button::create(picture, std::move(onTap)));
    cover->setOpacity(0);
    return cover;
}

std::shared_ptr<Button> makeBackdrop() {
    return overWindow(Button::create("blackSquare.png"));
}

std::shared_ptr<Sprite> makeBackground(std::string_view file, float scale) {
    auto background = Sprite::fromFile(file);
    const Vec2 filling = scaleToFillWindow(*background);
    // The largest factor is used for both axes, so the picture keeps its shape and may overhang.
    // An 800 by 640 picture in a 960 by 640 window is scaled by 1.2 and becomes 768 high.
    background->setScale(std::max({scale, filling.x, filling.y}));
    background->setPosition(windowSize().centre());
    return background;
}

std::shared_ptr<Sprite> makeStandingBackground(std::string_view file) {
    auto background = Sprite::fromFile(file);
    background->setScale(scaleToFillWindow(*background).x);
    background->setAnchor({0.5f, 0});
    background->setPosition({windowSize().width / 2, 0});
    return background;
}

std::shared_ptr<Layout> loadCentredLayout(std::string_view file) {
    auto layout = Layout::load(file);
    if (layout) {
        const float width = layout->size().width;
        layout->setSize({width, windowSize().height});
        // A layout wider than the window gets a negative x and overhangs equally on both sides.
        // The size has to be set before layOut, which arranges the contents for it.
        layout->setPosition({(windowSize().width - width) / 2, 0});
        layout->layOut();
    }
    return layout;
}

std::shared_ptr<Sprite> makeSandglass() {
    auto sandglass = Sprite::fromFile("sandglass.png");
    sandglass->setPosition(windowSize().centre());
    sandglass->setVisible(false);
    return sandglass;
}

std::shared_ptr<BitmapLabel> makeHudLabel(std::string_view text, float scale) {
    auto label = BitmapLabel::create(text, font::hud, windowSize().width, Align::Right);
    label->setScale(scale);
    return label;
}

std::shared_ptr<MenuItem> makeBackButton(Pressable::Handler onTap) {
    return MenuItem::create(localizedPicture("backButton.png"), std::move(onTap));
}

Vec2 backButtonPosition() {
    return windowSize().centre() + Vec2{-360, 258};
}

std::shared_ptr<MenuItem> makeScrollArrow(ArrowDirection direction, Pressable::Handler onTap) {
    auto arrow = MenuItem::create("scrollButton.png", std::move(onTap));
    switch (direction) {
    case ArrowDirection::Up: break;
    // The picture points up. Down is a mirrored scale, so setting a positive scale on the arrow
    // later would turn it back.
    case ArrowDirection::Down: arrow->setScale(1, -1); break;
    case ArrowDirection::Left: arrow->setRotation(-90); break;
    case ArrowDirection::Right: arrow->setRotation(90); break;
    }
    return arrow;
}

} // namespace quorvane
