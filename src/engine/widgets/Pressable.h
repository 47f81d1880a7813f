#pragma once

#include "engine/scene/Sprite.h"

#include <functional>

namespace engine {

/// What menu items and buttons share: a picture that shows when it is held, and a handler.
class Pressable : public Sprite {
public:
    using Handler = std::function<void(Node& sender)>;

    /// Without a pressed picture of its own, it darkens while held.
    void setPictures(std::string_view normalFile, std::string_view pressedFile = {});
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// A finger has come onto it, or left it.
    virtual void select();
    virtual void unselect();
    /// A completed tap: calls the handler if enabled.
    virtual void activate();

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    FramePtr normal_;
    FramePtr pressed_;
    Handler handler_;
    bool enabled_ = true;
    bool held_ = false;
};

} // namespace engine
