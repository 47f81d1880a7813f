#pragma once

#include "drive/Driver.h"
#include "solve/Guide.h"
#include "solve/Move.h"
#include "solve/Snapshots.h"

#include <deque>
#include <optional>
#include <queue>

namespace quorvane::solve {

/// Plays the real game along many lines at once, always carrying on the most promising. A situation loses promise
/// each time it is tried, so the search works its way out of dead ends.
class Search {
public:
    struct Outcome {
        bool won = false;
        /// To the win, or else to the state that came nearest.
        std::vector<Move> moves;
        int heartsLost = 0;
        int coins = 0;
        Cell end;
        int stars = 0;
        bool hasKey = false;
    };

    enum class Fire { AtWill, Never };

    /// The driver has just started `stage`.
    Search(Driver& driver, const HelloWorld& stage, const Chart& chart, Guide& guide, Fire fire);

    /// Gives up after trying that many moves.
    Outcome run(int patience);

private:
    struct State {
        int parent = -1;
        Move move;
        int depth = 0;
        int heartsLost = 0;
        int energy = 0;
        float distance = 0;
        float cost = 0;
        std::uint64_t situation = 0;
        std::optional<Snapshot> snapshot;
    };

    using Entry = std::pair<float, int>;

    std::optional<int> nextToExpand();
    /// The winning state, if a move from here wins.
    std::optional<int> expand(int index);
    void goTo(int index);
    void keepSnapshot(int index);
    /// Returns the hearts lost on the way.
    int play(Move previous, Move move);
    std::vector<Move> movesWorthTrying();
    State judge(int parent, Move move, int heartsLost);
    std::uint64_t situation(int depth) const;
    float priorityOf(const State& state);
    Outcome outcomeAt(int index, bool won);

    Driver& driver;
    const HelloWorld& stage;
    const Chart& chart;
    Guide& guide;
    Fire fire;
    Snapshots snapshots;
    std::deque<State> states;
    std::deque<int> statesWithSnapshots;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<std::uint64_t, int> tries;
};

} // namespace quorvane::solve
