#pragma once

#include "desktop/Keyboard.h"

#include <bitset>
#include <string>
#include <vector>

namespace quorvane::solve {

/// A key goes down at most once in a move, so at most 7.5 times a second.
inline constexpr int framesPerMove = 8;
inline constexpr int framesPerHalf = framesPerMove / 2;

class KeySet {
public:
    KeySet with(Key key) const { return KeySet(*this).add(key); }
    bool has(Key key) const { return bits[static_cast<std::size_t>(key)]; }

    /// Calls `change(key, down)` for each key that differs in `next`.
    template <class Change> void changeTo(KeySet next, Change change) {
        for (std::size_t bit = 0; bit < bits.size(); ++bit) {
            if (bits[bit] != next.bits[bit]) {
                change(static_cast<Key>(bit), static_cast<bool>(next.bits[bit]));
            }
        }
        *this = next;
    }

private:
    KeySet& add(Key key) {
        bits.set(static_cast<std::size_t>(key));
        return *this;
    }

    std::bitset<static_cast<std::size_t>(Key::Back)> bits;
};

/// The keys held in each half. The second half presses nothing new.
struct Move {
    KeySet first;
    KeySet second;

    Move holding(Key key) const { return {first.with(key), second.with(key)}; }
    Move tapping(Key key) const { return {first.with(key), second}; }
};

/// The `key` and `step` lines that play the moves and then let go.
std::string scriptOf(const std::vector<Move>& moves);

} // namespace quorvane::solve
