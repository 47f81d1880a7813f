// Coins, stars and keys thrown out into the stage.

#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr int mostCoinsDropped = 100000;
constexpr int percentRolls = 101;    // 0 to 100, both included
constexpr int fastestSideways = 400; // points a second
constexpr int slowestUpwards = 50;
constexpr int upwardsRange = 200;

} // namespace

// A count above the limit drops nothing at all; it is not cut down to the limit.
void HelloWorld::createRewards(const Droppable& enemy) {
    if (enemy.coinCount <= mostCoinsDropped) {
        dropCoins(enemy.coinCount, enemy.fiveCoinPercent, enemy.position());
    }
}

void HelloWorld::dropCoins(int count, int fiveCoinPercent, Vec2 from) {
    for (int i = 0; i < count; ++i) {
        // The comparison is strict, so 0 percent never gives a five, and 50 percent gives one on
        // 50 of the 101 rolls.
        const bool five = randomBelow(percentRolls) < fiveCoinPercent;
        toss(five ? Droppable::createCoinFive() : Droppable::createCoinOne(), from);
    }
}

Droppable& HelloWorld::toss(std::shared_ptr<Droppable> loot, Vec2 from) {
    Droppable& tossed = *entityBatch->addChildAt(std::move(loot), from);
    // Sideways speed runs from -399 to 400 and upward speed from 50 to 249, so loot always starts
    // by rising.
    tossed.velocity.x = static_cast<float>(fastestSideways - randomBelow(2 * fastestSideways));
    tossed.velocity.y = static_cast<float>(slowestUpwards + randomBelow(upwardsRange));
    // Being in `pickups` makes it collectable; collectPickups() takes it out of both lists again.
    pickups.add(tossed);
    bouncers.add(tossed);
    return tossed;
}

} // namespace quorvane
