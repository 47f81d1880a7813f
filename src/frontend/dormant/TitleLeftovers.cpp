/*
 * Holds a keyboard start, a back key log and a helper that spreads items evenly in a row.
 */
#include "frontend/TitleScene.h"

namespace quorvane {

void TitleScene::keyDown(DesktopKey key) {
    if (key == DesktopKey::Return) {
        goToStages();
    }
}

void TitleScene::onKeyBackClicked() {
    logInfo("back in title");
}

void TitleScene::alignHorizontal(const std::vector<Node*>& items) const {
    if (items.empty()) {
        return;
    }
    const Node& first = *items.front();
    const auto count = static_cast<int>(items.size());
    const auto width = static_cast<int>(first.size().width);
    // Equal gaps between items and at both edges: three items 200 wide in a window of 960 leave
    // gaps of 90, with centres at 190, 480 and 770.
    const int gap = (static_cast<int>(winSize.width) - count * width) / (count + 1);
    const float y = static_cast<float>(gap) + first.size().height * first.scaleY() / 2;
    int x = gap + width / 2;
    for (Node* item : items) {
        item->setPosition({static_cast<float>(x), y});
        x += gap + width;
    }
}

} // namespace quorvane
