#include "ui/widgets/Pieces.h"

#include <algorithm>

namespace quorvane {

namespace {

std::shared_ptr<Button> overWindow(std::shared_ptr<Button> button) {
    const Size window = windowSize();
    const Size picture = button->size();
    button->setScale(window.width / std::max(picture.width, 1.0f), window.height / std::max(picture.height, 1.0f));
    button->setPosition(window.centre());
    return button;
}

} // namespace

std::shared_ptr<Button> makeCover(Pressable::Handler onTap) {
    auto cover = overWindow(Button::create("12se.png", std::move(onTap)));
    cover->setOpacity(0);
    return cover;
}

std::shared_ptr<Button> makeBackdrop() {
    return overWindow(Button::create("blackSquare.png"));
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

std::shared_ptr<MenuItem> makeScrollArrow(ArrowDirection direction, Pressable::Handler onTap) {
    auto arrow = MenuItem::create("scrollButton.png", std::move(onTap));
    switch (direction) {
    case ArrowDirection::Up: break;
    case ArrowDirection::Down: arrow->setScale(1, -1); break;
    case ArrowDirection::Left: arrow->setRotation(-90); break;
    case ArrowDirection::Right: arrow->setRotation(90); break;
    }
    return arrow;
}

} // namespace quorvane
