/*
 * Keeps the pictures, handler and held state of a touchable sprite. Whatever follows the finger
 * calls select, unselect and activate, and the state shows as another frame or a darker tint.
 */
#include "engine/widgets/Pressable.h"

#include "engine/Runtime.h"
#include "engine/services/Assets.h"

namespace engine {
namespace {

constexpr Color heldTint{200, 200, 210};

} // namespace

void Pressable::setPictures(std::string_view normalFile, std::string_view pressedFile) {
    normal_ = assets().picture(normalFile);
    // Null here makes draw darken the normal picture while held, in place of swapping frames.
    pressed_ = pressedFile.empty() || pressedFile == normalFile ? nullptr : assets().picture(pressedFile);
    setFrame(normal_);
}

void Pressable::select() {
    held_ = true;
    if (pressed_) {
        setFrame(pressed_);
    }
}

void Pressable::unselect() {
    held_ = false;
    if (pressed_) {
        setFrame(normal_);
    }
}

void Pressable::activate() {
    // Tested at the moment of release, so disabling the widget during a touch stops the handler.
    if (enabled_ && handler_) {
        // A copy, since the handler may set another.
        const Handler handler = handler_;
        handler(*this);
    }
}

void Pressable::draw(DrawList& list, const Transform& toView, Color tint) const {
    Sprite::draw(list, toView, held_ && !pressed_ ? tint * heldTint : tint);
}

} // namespace engine
