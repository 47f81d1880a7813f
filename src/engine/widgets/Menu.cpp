/*
 * Lets one finger slide over a menu's items and activates the one under it on release. claimTouch
 * starts the hold, followTouch moves or ends it, and both ask itemAt which item lies under the
 * finger. hold keeps at most one item selected.
 */
#include "engine/widgets/Menu.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(std::string_view normalFile, std::string_view selectedFile,
                                           Handler handler) {
    auto item = std::make_shared<MenuItem>();
    item->setPictures(normalFile, selectedFile);
    item->setHandler(std::move(handler));
    return item;
}

std::shared_ptr<MenuItem> MenuItem::create(std::string_view file, Handler handler) {
    return create(file, file, std::move(handler));
}

std::shared_ptr<Menu> Menu::create(const std::vector<std::shared_ptr<MenuItem>>& items) {
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items) {
        menu->addChild(item);
    }
    return menu;
}

bool Menu::claimTouch(const Touch& touch) {
    // While one finger is followed, a further touch is left unclaimed.
    MenuItem* item = following_ ? nullptr : itemAt(touch.location);
    if (item) {
        following_ = true;
        hold(item);
    }
    return item != nullptr;
}

void Menu::followTouch(TouchPhase phase, const Touch& touch) {
    MenuItem* item = phase == TouchPhase::Cancelled ? nullptr : itemAt(touch.location);
    following_ = phase == TouchPhase::Moved;
    // On release the item is unselected before its handler runs.
    hold(following_ ? item : nullptr);
    if (item && phase == TouchPhase::Ended) {
        item->activate();
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Goes backwards, so the later child wins where items overlap. A disabled or hidden menu gives
    // null, so disabling it during a touch prevents the activation.
    for (auto child = children().rbegin(); enabled_ && isVisible() && child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsScreenPoint(point)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    // A finger that moves within one item must not select it again each time.
    if (item == held_.get()) {
        return;
    }
    if (held_) {
        held_->unselect();
    }
    held_ = item;
    if (item) {
        item->select();
    }
}

} // namespace engine
