#pragma once

#include "drive/Screen.h"
#include "support/GameTest.h"

#include <deque>
#include <set>

namespace quorvane {

/// Halfway: every theme's first nine stages cleared, but with too few stars for its tenth.
enum class Save { Fresh, Halfway, Rich, Finished };

/// Writes that player's values into a store.
void fill(Store& values, Save save);

/// The seeds of a test's rounds: from QUORVANE_SEED on, and QUORVANE_ABUSE times as many as `count`. Both are 1 unless
/// set; scripts/abuse raises them.
std::vector<int> seeds(int count);

class AbuseTest : public GameTest {
protected:
    /// Starts over, not yet launched. The seed also picks the window's shape and the language.
    void startRound(int seed);
    /// Lets the monkey play, and watches every frame.
    void monkey(int frames);
    /// Leaves whatever is open as a player would, by its buttons or by the back key, and then tries the title.
    void expectAWayHome(bool byBackKey);

    std::set<Screen> reached;
    /// The words of every notice, as shown.
    std::set<std::string> notices;
    int monkeyFrames = 0;

private:
    void leave(Screen screen, bool byBackKey);
    Screen noteScreen();
    Screen settle();

    /// The latest screens, for the message of a failure.
    std::deque<std::string> trail;
};

inline void PrintTo(Screen screen, std::ostream* out) {
    *out << nameOf(screen);
}

} // namespace quorvane
