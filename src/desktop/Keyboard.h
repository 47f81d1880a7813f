#pragma once

#include <set>

namespace quorvane {

enum class Key { Left, Right, Up, Down, Jump, Fire, GetOff, Back };

/// Carries the keyboard's keys to the game: Back to the running scene, the others to the HUD.
class Keyboard {
public:
    void press(Key key);
    void release(Key key);
    void repeatHeld() const;
    /// Lets go without acting, as when the window loses the focus.
    void releaseAll();

private:
    std::set<Key> held;
};

} // namespace quorvane
