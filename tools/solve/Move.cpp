/*
 * Turns moves into driver commands, writing a key line only where the held keys change.
 */
#include "solve/Move.h"

#include "drive/Commands.h"

#include <utility>

namespace quorvane::solve {

std::string scriptOf(const std::vector<Move>& moves) {
    std::string script;
    KeySet held;
    int framesWaiting = 0;
    const auto writeSteps = [&] {
        if (framesWaiting > 0) {
            script += "step " + std::to_string(std::exchange(framesWaiting, 0)) + "\n";
        }
    };
    const auto writeKey = [&](Key key, bool down) {
        // Pending frames must come out before the key changes. Until then they add up: two moves
        // that hold the same keys throughout give one "step 16".
        writeSteps();
        script += (down ? "key down " : "key up ") + std::string(keyName(key)) + "\n";
    };
    for (const Move& move : moves) {
        for (const KeySet half : {move.first, move.second}) {
            held.changeTo(half, writeKey);
            framesWaiting += framesPerHalf;
        }
    }
    writeSteps();
    held.changeTo({}, writeKey);
    return script;
}

} // namespace quorvane::solve
