/*
 * Merges buttons and stick into one state per key and tells the game only when that state changes.
 * The held set records which control holds which key; repeatHeld sends the presses again from it,
 * and releaseAll empties it.
 */
#include "desktop/Gamepad.h"

#include "core/GameManager.h"
#include "engine/scene/Input.h"

namespace quorvane {

void Gamepad::set(GamepadKey key, Control control, bool down) {
    const bool wasHeld = holds(key);
    if (down) {
        held.insert({key, control});
    } else {
        held.erase({key, control});
    }
    // With Left held by both the direction pad and the stick, letting go of one sends nothing; the
    // second release sends the key up.
    if (holds(key) == wasHeld) {
        return;
    }
    down ? game().keyInputDown(key) : game().keyInputUp(key);
    // The key that opened the pause popup closes it too.
    if (!down && key == GamepadKey::Pause && game().getPage() == PAGE_PAUSE) {
        runtime().input().releaseKey(KeyCode::Back);
    }
}

void Gamepad::repeatHeld() const {
    for (const auto& [key, control] : held) {
        game().keyInputDown(key);
    }
}

void Gamepad::releaseAll() {
    // Pause is dropped silently, because releasing it through set could close the pause popup.
    held.erase({GamepadKey::Pause, Control::Button});
    while (!held.empty()) {
        const auto [key, control] = *held.begin();
        set(key, control, false);
    }
}

bool Gamepad::holds(GamepadKey key) const {
    return held.contains({key, Control::Button}) || held.contains({key, Control::Stick});
}

} // namespace quorvane
