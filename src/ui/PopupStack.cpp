/*
 * Opens and closes popups as children of a parent layer. Pushing switches off the parent's touch
 * and menus, then adds the popup just above a backdrop; popping plays a shrink and only at its end
 * removes both and switches the parent on again. The state lives in the node tree: tagged children
 * mark an open backdrop and a running close, and a MenusLeftOff child lists the menus that were
 * off beforehand. enableLayer uses up that list, so each disableLayer needs its own enableLayer
 * before the next.
 */
#include "ui/PopupStack.h"

#include "core/GameManager.h"
#include "engine/scene/Input.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

constexpr int backdropZ = 999;
constexpr int popupZ = 1000;
constexpr int closingCoverTag = 7900;
constexpr int popInActionTag = 7901;
constexpr float smallestScale = 0.1f;

/// The menus that were already off when their layer was switched off. It is kept as a child of that layer.
struct MenusLeftOff : Node {
    std::vector<Handle<Menu>> menus;

    static MenusLeftOff* of(const Node& layer) {
        for (const auto& child : layer.children()) {
            if (auto* memory = dynamic_cast<MenusLeftOff*>(child.get())) {
                return memory;
            }
        }
        return nullptr;
    }

    static void remember(Node& layer, Menu& menu) {
        // The list is made on first need, so a layer whose menus were all on gets no extra child.
        MenusLeftOff* memory = of(layer);
        (memory ? memory : layer.addChild(std::make_shared<MenusLeftOff>()))->menus.emplace_back(&menu);
    }

    bool holds(const Menu* menu) const { return std::ranges::find(menus, menu, &Handle<Menu>::get) != menus.end(); }
};

void switchTouch(Node& node, bool on) {
    if (auto* layer = dynamic_cast<Layer*>(&node)) {
        layer->setTouchEnabled(on);
    }
}

void removeTagged(const Node& parent, int tag) {
    if (Node* child = parent.childByTag(tag)) {
        child->removeFromParent();
    }
}

} // namespace

bool isClosing(const Node& popup) {
    return popup.childByTag(closingCoverTag) != nullptr;
}

bool hasPopup(const Node& layer) {
    return layer.childByTag(popupBackdropTag) != nullptr;
}

void GameManager::pushLayer(Node* parent, std::shared_ptr<Node> popup) {
    if (parent && popup) {
        disableLayer(parent);
        lastPushedLayer = popup;
        animateFadeIn(std::move(popup), parent);
    }
}

void GameManager::popLayer(Node* popup) {
    animateFadeOut(popup);
}

void GameManager::popLastLayer() {
    popLayer(lastPushedLayer);
}

void GameManager::animateFadeIn(std::shared_ptr<Node> popup, Node* parent) {
    if (!popup || !parent) {
        return;
    }
    runtime().input().cancelTouches();
    Node* shown = parent->addChild(std::move(popup), popupZ);
    shown->setScale(smallestScale);
    // Tagged so that animateFadeOut can stop it; otherwise two sequences would set the scale at
    // once.
    shown->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.05f, 0.95f), scaleTo(0.05f, 1),
                        call([this](Node& node) { animationFadeInDone(&node); })),
               popInActionTag);

    // The backdrop is placed relative to its parent. With the window centre at (400, 240) and the
    // parent at (100, 50) it goes to (300, 190).
    Node* backdrop = parent->addChildAt(makeBackdrop(), windowSize().centre() - parent->position(), backdropZ);
    backdrop->setTag(popupBackdropTag);
}

void GameManager::animationFadeInDone(Node* /*popup*/) {}

void GameManager::animateFadeOut(Node* popup) {
    // A second close during the shrink is ignored, so the removal is not started twice.
    if (!popup || !popup->parent() || isClosing(*popup)) {
        return;
    }
    runtime().input().cancelTouches();
    // The highest z puts the cover above the popup's own children, and its tag is what isClosing
    // looks for.
    popup->addChild(makeCover(), std::numeric_limits<int>::max())->setTag(closingCoverTag);
    popup->stopAction(popInActionTag);
    popup->run(sequence(scaleTo(0.06f, 0.85f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, smallestScale),
                        call([this](Node& node) { animationFadeOutDone(&node); })));
}

void GameManager::animationFadeOutDone(Node* popup) {
    Node* parent = popup ? popup->parent() : nullptr;
    if (!parent) {
        return;
    }
    // Without the cover the popup no longer counts as closing, so the same node can be pushed and
    // closed again.
    removeTagged(*popup, closingCoverTag);
    removeTagged(*parent, popupBackdropTag);
    popup->removeFromParent();
    logInfo("layer removed");
    // Comes after the removal, so the walk through the parent's children does not meet the closed
    // popup.
    enableLayer(parent);
}

void GameManager::disableLayer(Node* layer) {
    if (!layer) {
        return;
    }
    switchTouch(*layer, false);
    // Walks a copy, because `remember` may add a child to this layer during the loop.
    for (const auto& child : std::vector(layer->children())) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) {
            if (!menu->isEnabled()) {
                MenusLeftOff::remember(*layer, *menu);
            }
            menu->setEnabled(false);
        } else {
            // The cast gives null for a child that is not a layer, and the call then returns at
            // once. Menus are therefore found only directly under layers.
            disableLayer(dynamic_cast<Layer*>(child.get()));
        }
    }
}

void GameManager::enableLayer(Node* layer) {
    if (!layer) {
        return;
    }
    switchTouch(*layer, true);
    MenusLeftOff* leftOff = MenusLeftOff::of(*layer);
    for (const auto& child : layer->children()) {
        auto* menu = dynamic_cast<Menu*>(child.get());
        if (!menu) {
            enableLayer(dynamic_cast<Layer*>(child.get()));
        } else if (!leftOff || !leftOff->holds(menu)) {
            menu->setEnabled(true);
        }
    }
    // Removed after the loop, since removal changes the list being walked. It has to go, or the
    // next disableLayer would add to old entries.
    if (leftOff) {
        leftOff->removeFromParent();
    }
}

} // namespace quorvane
