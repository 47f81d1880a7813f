#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Menu.h"

namespace quorvane {

/// A screen that remembers its menus, so that one call switches them all.
class EnableLayer : public Layer {
public:
    static std::shared_ptr<EnableLayer> create();

    /// Each form puts the item in a menu of its own and returns the item.
    MenuItem* addMenu(std::shared_ptr<MenuItem> item, Vec2 position);
    MenuItem* addMenu(std::shared_ptr<MenuItem> item, Vec2 position, Node& parent);
    MenuItem* addMenu(Node& parent, std::shared_ptr<MenuItem> item, Vec2 position);

    void enableLayerAndMenus(bool on);

protected:
    std::vector<Handle<Menu>> menus;
    /// A menu of several items that the screen built itself.
    Handle<Menu> mainMenu;
};

} // namespace quorvane
