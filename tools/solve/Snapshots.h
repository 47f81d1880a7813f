#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane::solve {

/// While one of these lives, `new` takes from the game's own heap, which snapshots cover. Every call that changes the
/// game must be made inside one, and nothing that the solver keeps may be allocated inside one.
class InGame {
public:
    InGame();
    InGame(const InGame&) = delete;
    ~InGame();
};

/// The whole game at one moment: the blocks of its heap and of the library's variables that differ from the origin.
struct Snapshot {
    static constexpr std::size_t blockSize = 64;

    struct Block {
        std::byte* address;
        std::array<std::byte, blockSize> bytes;
    };

    std::vector<Block> blocks;
};

/// Saves and restores the game by copying its memory, so the game needs no code for it. That is about ten times as
/// fast as a fork, and thousands of states can wait at once.
class Snapshots {
public:
    /// The present state is the origin.
    Snapshots();

    Snapshot take() const;
    void restore(const Snapshot& snapshot) const;

private:
    struct Region {
        std::byte* start;
        std::vector<std::byte> origin;
    };

    Region heap;
    Region variables;
};

} // namespace quorvane::solve
