/*
 * Gives each added item a menu of its own under the chosen parent and keeps a handle to that menu,
 * so that one later call can switch the layer's touch, the main menu and the collected menus
 * together.
 */
#include "ui/EnableLayer.h"

namespace quorvane {

std::shared_ptr<EnableLayer> EnableLayer::create() {
    return std::make_shared<EnableLayer>();
}

MenuItem* EnableLayer::addMenu(std::shared_ptr<MenuItem> item, Vec2 position) {
    return addMenu(std::move(item), position, *this);
}

MenuItem* EnableLayer::addMenu(std::shared_ptr<MenuItem> item, Vec2 position, Node& parent) {
    // Taken before the move below, which leaves `item` empty.
    MenuItem* added = item.get();
    menus.emplace_back(parent.addChildAt(Menu::create({std::move(item)}), position));
    return added;
}

MenuItem* EnableLayer::addMenu(Node& parent, std::shared_ptr<MenuItem> item, Vec2 position) {
    return addMenu(std::move(item), position, parent);
}

void EnableLayer::enableLayerAndMenus(bool on) {
    setTouchEnabled(on);
    if (mainMenu) {
        mainMenu->setEnabled(on);
    }
    for (Menu* menu : menus) {
        if (menu) {
            menu->setEnabled(on);
        }
    }
}

} // namespace quorvane
