#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One finger, in design points from the bottom left.
struct Touch {
    int id = 0;
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back = 6 };

/// Hears the touches that no menu or widget took. Any handler but `began` may be left out.
struct TouchListener {
    /// Lower numbers are asked first.
    int priority = 1;
    /// A touch that this listener claims goes no further.
    bool swallows = false;
    /// True claims the touch: the other handlers then follow it to its end.
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
};

struct RegisteredListener;
/// The listener ends when this is reset or destroyed; keep it in a field of the owner.
using TouchSubscription = std::shared_ptr<RegisteredListener>;

/// The listener hears touches only while `owner` is in the running scene.
[[nodiscard]] TouchSubscription listenToTouches(Node& owner, TouchListener listener);

} // namespace engine
