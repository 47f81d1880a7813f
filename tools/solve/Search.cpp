/*
 * Searches the running game best first. Each round takes the cheapest open state, brings the game
 * back to it, plays each move worth trying from there and files the surviving results as new open
 * states. All methods share the one live game, so whatever reads the stage must come after the
 * goTo or play that puts the game into the right state. States refer to their parents by index,
 * and following these back to state 0 gives the moves of a run.
 */
#include "solve/Search.h"

#include "core/GameManager.h"
#include "world/HelloWorld.h"

namespace quorvane::solve {
namespace {

// Costs, in cells of running
constexpr float costPerTry = 2;
constexpr float costOfFirstHeart = 25;
constexpr float bossHeartCostFactor = 4;
constexpr float costPerMove = 0.04f;
/// A boss cannot be hurt all the time, so there, staying alive counts as progress.
constexpr float costPerMoveAtBoss = -0.6f;
constexpr float costPerEnemyEnergy = 0.03f;
constexpr float rewardPerCoin = 0.7f;
constexpr float costOffTheChart = 6;
// Caps the distance of the start, so that costs built on it stay finite even if the chart finds no
// way from there.
constexpr float longestDistance = 1e4f;
/// A run should prove the ride too, so it leaves the Goliath only where the ride is over.
constexpr float rewardForRiding = 30;

// With 8 frames to a move, this is 24000 frames.
constexpr int longestRunInMoves = 3000;
constexpr std::size_t mostSnapshots = 2500;
/// Snapshots at such depths are kept for good, so that no state is far from one.
constexpr int milestoneEvery = 32;
// Reach to either side of the hero, not full width and height, since isWithin compares absolute
// offsets.
constexpr Size sightOfGun{170, 56};
constexpr Size sightOfBoss{2 * sightOfGun.width, 2 * sightOfGun.height};
constexpr float platformNearPoints = 130;
constexpr float trapNearPoints = 65;

// How finely situations are told apart
constexpr float heroGrainPoints = 8;
// The smaller the grain, the more situations are told apart, and the less the tries of one count
// against another.
constexpr float awaitedPlatformGrainPoints = 6;
constexpr float passingPlatformGrainPoints = 24;
constexpr float swimSpeedGrain = 12;
constexpr int bossEnergyGrain = 32;
constexpr int bossTimeGrainMoves = 4;
/// A trap shows nothing of how long it will go on, so the wait beside it is told apart by the clock.
constexpr int movesPerBeat = 3;
constexpr int beatsToWaitOut = 6;

bool isWithin(Vec2 offset, Size range) {
    return std::abs(offset.x) < range.width && std::abs(offset.y) < range.height;
}

bool hasSomethingToShoot(const HelloWorld& stage) {
    bool found = false;
    for (const Droppable& enemy : stage.enemies) {
        const Size range = &enemy == stage.boss.get() ? sightOfBoss : sightOfGun;
        found |= !enemy.unhittable && isWithin(enemy.position() - stage.player->position(), range);
    }
    return found;
}

float enemyEnergy(const HelloWorld& stage) {
    int sum = 0;
    for (const Droppable& enemy : stage.enemies) {
        // The boss is left out because the guide already charges for its energy.
        sum += enemy.unhittable || enemy.type != EntityType::Enemy || &enemy == stage.boss.get() ? 0 : enemy.energy;
    }
    return static_cast<float>(sum);
}

/// The dragon girl only stands and waits, like any enemy at the end of a stage.
bool hasMovingBoss(const HelloWorld& stage) {
    return stage.boss && stage.boss->target;
}

bool isAlive(const HelloWorld& stage) {
    return stage.player->energy > 0 && game().stageRunning;
}

class Digest {
public:
    void add(int value) { bits = (bits ^ static_cast<std::uint32_t>(value)) * 0x9E3779B97F4A7C15 + (bits >> 29); }
    void add(Vec2 point, float grain) {
        add(static_cast<int>(point.x / grain));
        add(static_cast<int>(point.y / grain));
    }

    // Not 0, since zeros added to 0 would leave it at 0 and their number would be lost.
    std::uint64_t bits = 1;
};

/// Standing still while a platform moves is waiting, and not trying the same thing again.
void addPlatformsNearby(Digest& digest, const HelloWorld& stage) {
    const Droppable& hero = *stage.player;
    const auto isNear = [&](Vec2 point) { return distance(point, hero.position()) < platformNearPoints; };
    for (const MovingPlatform& platform : stage.platforms) {
        if (hero.onGround && (isNear(platform.railStart) || isNear(platform.railEnd) || isNear(platform.position()))) {
            digest.add(platform.position(), awaitedPlatformGrainPoints);
            digest.add(platform.towardEnd);
        } else if (platform.triggered && isNear(platform.position())) {
            // A leap at a passing cloud is not the leap that failed before it came.
            digest.add(platform.position(), passingPlatformGrainPoints);
        }
    }
}

void addTrapsNearby(Digest& digest, const HelloWorld& stage, int depth) {
    const Droppable& hero = *stage.player;
    for (const Trap& trap : stage.traps) {
        if (hero.onGround && distance(trap.position(), hero.position()) < trapNearPoints) {
            // An active trap gives 1 to 6, changing every 3 moves and starting again after 18:
            // depth 7 gives 1 + 2 % 6 = 3. An idle one gives 0.
            digest.add(trap.active ? 1 + depth / movesPerBeat % beatsToWaitOut : 0);
        }
    }
}

} // namespace

Search::Search(Driver& driver, const HelloWorld& stage, const Chart& chart, Guide& guide, Fire fire)
    : driver(driver), stage(stage), chart(chart), guide(guide), fire(fire) {
    State& start = states.emplace_back();
    start.energy = stage.player->energy;
    start.distance = std::min(guide.distanceLeft(stage, chart.placeOfHero(stage)), longestDistance);
    // This snapshot must stay for good: the start has no parent to replay from, so every goTo
    // relies on finding it. It is not listed in statesWithSnapshots and so is never dropped.
    start.snapshot = snapshots.take();
    open.emplace(0, 0);
}

Search::Outcome Search::run(int patience) {
    // Patience is compared between expansions, so the last one may go a few states beyond it.
    while (std::ssize(states) < patience) {
        const auto next = nextToExpand();
        if (!next) {
            break;
        }
        if (const auto winner = expand(*next)) {
            return outcomeAt(*winner, true);
        }
    }
    // Without a win, the state with the least distance is chosen, whatever its wounds or tries add
    // to its cost.
    return outcomeAt(static_cast<int>(std::ranges::min_element(states, {}, &State::distance) - states.begin()), false);
}

std::optional<int> Search::nextToExpand() {
    while (!open.empty()) {
        const auto [priority, index] = open.top();
        open.pop();
        // An entry's priority may be out of date, since tries of its situation may have been
        // counted after it was queued. Tries only grow, so a state can only have become dearer: it
        // then goes back with its present priority. One queued at 10 whose situation has since
        // been tried twice returns at 14.
        const float present = priorityOf(states[index]);
        if (present <= priority) {
            ++tries[states[index].situation];
            return index;
        }
        open.emplace(present, index);
    }
    return std::nullopt;
}

float Search::priorityOf(const State& state) {
    return state.cost + costPerTry * static_cast<float>(tries[state.situation]);
}

std::optional<int> Search::expand(int index) {
    goTo(index);
    // Must follow goTo, as it saves whatever the live game holds. The goTo before each move below
    // can then restore directly instead of replaying.
    keepSnapshot(index);
    for (const Move move : movesWorthTrying()) {
        goTo(index);
        const int heartsLost = play(states[index].move, move);
        const bool won = stage.stageOver && stage.starCount >= starsPerStage;
        // A stage that ends without all the stars is dropped like a death, as no move could mend
        // it.
        if (isAlive(stage) && (won || !stage.stageOver) && states[index].depth < longestRunInMoves) {
            const auto child = static_cast<int>(states.size());
            states.push_back(judge(index, move, heartsLost));
            if (won) {
                return child;
            }
            open.emplace(priorityOf(states.back()), child);
        }
    }
    return std::nullopt;
}

void Search::goTo(int index) {
    const State& state = states[index];
    // Without a snapshot, the parent is restored first and the one move played again, which must
    // give the same result as before. Milestones that were expanded keep theirs, so the replay
    // stays short: a state at depth 70 needs at most the 6 moves since depth 64.
    if (state.snapshot) {
        snapshots.restore(*state.snapshot);
    } else {
        goTo(state.parent);
        play(states[state.parent].move, state.move);
    }
}

void Search::keepSnapshot(int index) {
    State& state = states[index];
    if (state.snapshot) {
        return;
    }
    state.snapshot = snapshots.take();
    // Milestones are not put in the queue, so the dropping below, oldest first, cannot reach them.
    if (state.depth % milestoneEvery != 0) {
        statesWithSnapshots.push_back(index);
    }
    if (statesWithSnapshots.size() > mostSnapshots) {
        states[statesWithSnapshots.front()].snapshot.reset();
        statesWithSnapshots.pop_front();
    }
}

int Search::play(Move previous, Move move) {
    const InGame inGame;
    // The restored game still has these keys down, so only the differences from them are sent.
    KeySet held = previous.second;
    int heartsLost = 0;
    for (const KeySet half : {move.first, move.second}) {
        held.changeTo(half, [this](Key key, bool down) { down ? driver.keyDown(key) : driver.keyUp(key); });
        // Frame by frame, since medicine taken in the same move would hide a wound.
        for (int frame = 0; frame < framesPerHalf; ++frame) {
            const int energy = stage.player->energy;
            driver.step(1);
            heartsLost += std::max(energy - stage.player->energy, 0);
        }
    }
    return heartsLost;
}

std::vector<Move> Search::movesWorthTrying() {
    const Droppable& hero = *stage.player;
    const Place place = chart.placeOfHero(stage);
    // Fire is tapped in the first half only, so that it can be pressed anew in the next move.
    const Move rest = fire == Fire::AtWill && hasSomethingToShoot(stage) ? Move().tapping(Key::Fire) : Move();
    const std::array runs{rest.holding(Key::Right), rest.holding(Key::Left), rest};

    std::vector<Move> moves(runs.begin(), runs.end());
    moves.push_back(rest.tapping(Key::Right));
    moves.push_back(rest.tapping(Key::Left));
    for (const Move run : runs) {
        if (hero.onGround || hero.inWater || place.flying) {
            moves.push_back(run.tapping(Key::Jump));
        }
        if (place.flying) {
            moves.push_back(run.holding(Key::Jump));
        }
    }
    if (hero.onGround && chart.isPlank({place.feet.column, place.feet.row - 1})) {
        moves.push_back(rest.tapping(Key::Down));
    }
    const Place onFoot{.feet = place.feet, .openDoors = place.openDoors, .rise = jumpRise};
    // On the Goliath, getting off is always offered; in flight, only if the guide finds the way on
    // foot shorter from here.
    if (hero.vehicle == VehicleType::Goliath ||
        (place.flying && guide.distanceLeft(stage, onFoot) < guide.distanceLeft(stage, place))) {
        moves.push_back(rest.tapping(Key::GetOff));
    }
    return moves;
}

Search::State Search::judge(int parent, Move move, int heartsLost) {
    const State& before = states[parent];
    State state;
    state.parent = parent;
    state.move = move;
    state.depth = before.depth + 1;
    state.energy = stage.player->energy;
    state.heartsLost = before.heartsLost + heartsLost;
    state.situation = situation(state.depth);
    state.distance = guide.distanceLeft(stage, chart.placeOfHero(stage));
    // Off the chart, the distance is guessed as the parent's plus 6, so a short trip there is
    // affordable and a long one costs more and more.
    if (state.distance == Chart::unreachable) {
        state.distance = before.distance + costOffTheChart;
    }
    const auto missing = static_cast<float>(stage.player->maxEnergy - state.energy);
    // From full energy, the first heart lost gives (1 + 1) / 2 = 1, so a cost of 25, and a second
    // gives (2 + 4) / 2 = 3, so 75. Healing removes only the squared part: one heart lost and
    // regained still costs 12.5.
    const float wounds = (static_cast<float>(state.heartsLost) + missing * missing) / 2;
    state.cost = state.distance + wounds * costOfFirstHeart * (hasMovingBoss(stage) ? bossHeartCostFactor : 1) +
                 static_cast<float>(state.depth) * (hasMovingBoss(stage) ? costPerMoveAtBoss : costPerMove) +
                 enemyEnergy(stage) * costPerEnemyEnergy - static_cast<float>(game().getCoin()) * rewardPerCoin -
                 (stage.player->vehicle == VehicleType::Goliath ? rewardForRiding : 0);
    return state;
}

/// Equal for states that are much alike.
std::uint64_t Search::situation(int depth) const {
    const Droppable& hero = *stage.player;
    Digest digest;
    digest.add(hero.position(), heroGrainPoints);
    for (const int value : {hero.velocity.y > 0 ? 1 : 0, hero.onGround ? 1 : 0, hero.energy,
                            static_cast<int>(hero.vehicle), stage.starCount, stage.hasKey ? 1 : 0,
                            chart.placeOfHero(stage).openDoors, hasMovingBoss(stage) ? depth / bossTimeGrainMoves : 0,
                            stage.boss ? stage.boss->energy / bossEnergyGrain : 0}) {
        digest.add(value);
    }
    // A swimmer takes a second to turn round, and hardly moves meanwhile.
    if (hero.inWater) {
        // Rounding down keeps slow drifts apart: -5 gives -1 and 5 gives 0, where a plain cast
        // would make both 0.
        digest.add(static_cast<int>(std::floor(hero.velocity.x / swimSpeedGrain)));
    }
    addPlatformsNearby(digest, stage);
    addTrapsNearby(digest, stage, depth);
    return digest.bits;
}

Search::Outcome Search::outcomeAt(int index, bool won) {
    // Coins, stars, key and place are read from the live game, so it must be in this state first.
    goTo(index);
    Outcome outcome{.won = won,
                    .moves = {},
                    .heartsLost = states[index].heartsLost,
                    .coins = game().getCoin(),
                    .end = chart.placeOfHero(stage).feet,
                    .stars = stage.starCount,
                    .hasKey = stage.hasKey};
    for (; index > 0; index = states[index].parent) {
        outcome.moves.push_back(states[index].move);
    }
    std::ranges::reverse(outcome.moves);
    return outcome;
}

} // namespace quorvane::solve
