#pragma once

namespace quorvane {

class Droppable;

/// The poses of an entity of the pigeon's kind.
struct Pigeon {
    /// For half a second; then it flaps on.
    static void displayFireFrame(Droppable& pigeon);
    static void backToAnimation(Droppable& pigeon, float dt);
};

} // namespace quorvane
