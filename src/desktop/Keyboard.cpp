/*
 * Remembers which keys are down and passes them to the HUD, except Back, which acts on release
 * through the runtime's input. A press is recorded even when the HUD cannot take it, so repeatHeld
 * can deliver it later.
 */
#include "desktop/Keyboard.h"

#include "core/GameManager.h"
#include "engine/scene/Input.h"
#include "ui/hud/HudLayer.h"

namespace quorvane {
namespace {

/// In the order of Key.
constexpr std::array hudKeys{DesktopKey::Left, DesktopKey::Right, DesktopKey::Up, DesktopKey::Down,
                             DesktopKey::X,    DesktopKey::Z,     DesktopKey::C};

// Back has no entry, so at() would throw for it; callers must sort it out first.
DesktopKey hudKey(Key key) {
    return hudKeys.at(static_cast<std::size_t>(key));
}

void pressOnHud(Key key) {
    HudLayer* hud = game().getHudLayer();
    if (key != Key::Back && hud && hud->isRunning() && runtime().input().isOpen()) {
        hud->keyDown(hudKey(key));
    }
}

} // namespace

void Keyboard::press(Key key) {
    held.insert(key);
    pressOnHud(key);
}

void Keyboard::repeatHeld() const {
    for (const Key key : held) {
        pressOnHud(key);
    }
}

void Keyboard::release(Key key) {
    const bool wasHeld = held.erase(key) > 0;
    if (key == Key::Back) {
        // Back acts only if its press is still recorded. After releaseAll has dropped it, the late
        // release does nothing.
        if (wasHeld) {
            runtime().input().releaseKey(KeyCode::Back);
        }
    } else if (HudLayer* hud = game().getHudLayer()) {
        hud->keyUp(hudKey(key));
    } else {
        // The stage ended under the key; it must not count as held in the next one.
        game().keyStates = {};
    }
}

void Keyboard::releaseAll() {
    held.erase(Key::Back);
    // The loop ends because release erases the key before anything else.
    while (!held.empty()) {
        release(*held.begin());
    }
}

} // namespace quorvane
