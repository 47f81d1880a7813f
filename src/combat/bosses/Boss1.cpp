/*
 * Runs the ogre as a chain of timed actions. initBoss sets it at slot 1 for its entrance, and from
 * then on randomAction plays one attack or leap, rests and queues itself again. Leaps and rushes
 * store their goal in currentSlot while the action is being built, before the body moves, whereas
 * facing and dust go by the real position. Either kind of turn ends in bossActionDone, which
 * restores the standing frame.
 */
#include "combat/bosses/Boss1.h"

#include <array>

namespace quorvane {
namespace {

constexpr int ogreEnergy = 1500;
constexpr float entranceSeconds = 1;
constexpr int entranceHeight = 34; // points

constexpr int floorSlots = 2;
constexpr int usedSlots = 6;
constexpr int slotMargin = 50;                     // points from the arena's sides
constexpr std::array slotHeights{0, 48, 112, 176}; // points above the floor, a pair of slots each

constexpr float leapSecondsPerPoint = 0.005f;
constexpr int mostRushLegs = 3;
constexpr float rushLegSeconds = 1.3f;
constexpr float windUpSeconds = 0.3f;
constexpr float betweenThrowsSeconds = 0.5f;

} // namespace

Boss1::Boss1() : Boss("ogreStand.png", EntityKind::Bat, ogreEnergy, hallArena, "greenBall.png") {
    setOrder(MoveOrder::WalkLeft);
}

void Boss1::initBoss(EntityList<Droppable>& enemies, SpriteBatch& entityBatch, Droppable& player) {
    joinStage(enemies, entityBatch, player);
    setPosition({getPos(currentSlot).x, static_cast<float>(arenaBottom + entranceHeight)});
    run(sequence(delay(entranceSeconds), step(&Boss1::randomAction)));
}

Vec2 Boss1::getPos(int slot) const {
    // The sign needs its own test because -1 / 2 is 0 in C++ and would pass as the lowest pair.
    // Slot 5 is odd and 5 / 2 is 2, so it lies 50 points from the right side and 112 above the
    // floor, plus half the ogre's height.
    if (slot < 0 || slot / 2 >= std::ssize(slotHeights)) {
        return {};
    }
    const int x = arenaLeft + (slot % 2 == 0 ? slotMargin : arenaWidth - slotMargin);
    const int y = arenaBottom + slotHeights[slot / 2] + static_cast<int>(size().height / 2);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void Boss1::randomAction() {
    // Starts false, so the first turn is an attack, and from slot 1 that means a rush.
    attackTurn = !attackTurn;
    const auto attack = [this] { return currentSlot < floorSlots ? rush() : throwBalls(); };
    Action action = attackTurn ? attack() : leap();
    run(sequence(std::move(action), rest(), step(&Boss1::randomAction)));
}

Action Boss1::leap() {
    showFrame("ogreFly.png");
    return sequence(getRandomMove(), step(&Boss1::bossActionDone), step(&Boss1::bossFixFlip));
}

Action Boss1::getRandomMove() {
    const int from = currentSlot;
    // Draws again until the slot changes, so usedSlots must stay above 1 or the loop would not
    // end.
    while (currentSlot == from) {
        currentSlot = randomBelow(usedSlots);
    }
    return flightTo(getPos(currentSlot), leapSecondsPerPoint);
}

Action Boss1::throwBalls() {
    const Action once = sequence(step(&Boss1::runBossThrowAni), delay(windUpSeconds), step(&Boss1::bossFire));
    const Action wait = delay(betweenThrowsSeconds);
    return sequence(once, wait, once, wait, once, step(&Boss1::bossActionDone));
}

void Boss1::runBossThrowAni() {
    runAnimation("ogreThrow", false);
}

Action Boss1::rush() {
    const int legs = randomBelow(mostRushLegs) + 1;
    showFrame("ogreRush.png");
    raiseDust();
    std::vector<Action> steps;
    for (int leg = 0; leg < legs; ++leg) {
        // Swaps 0 and 1; from a ledge it would give a negative slot, so a rush may start only on
        // the floor. Three legs from slot 1 go to 0, 1 and 0.
        currentSlot = 1 - currentSlot;
        steps.push_back(moveTo(rushLegSeconds, getPos(currentSlot)));
        steps.push_back(step(&Boss1::bossFixFlip));
    }
    steps.push_back(step(&Boss1::bossActionDone));
    return sequence(std::move(steps));
}

void Boss1::raiseDust() {
    dust = addChildAt(Sprite::fromFrame("dust1.png"), {33, 0});
    dust->run(repeatForever(animate("dust")));
    turnDust();
}

void Boss1::turnDust() {
    dust->setFlippedX(isOnRightHalf());
    // On the right half the ogre is about to run left, so the dust hangs by its left edge and
    // trails out to the right.
    dust->setAnchor({isOnRightHalf() ? 0.0f : 1.0f, 0});
}

void Boss1::bossFixFlip() {
    face(isOnRightHalf());
    if (dust) {
        turnDust();
    }
}

void Boss1::bossActionDone() {
    stopAction(animationTag); // The last throw would otherwise leave its own last frame showing.
    showFrame("ogreStand.png");
    if (dust) {
        dust->removeFromParent();
        dust = nullptr;
    }
}

bool Boss1::isOnRightHalf() const {
    return position().x > static_cast<float>(arenaWidth) / 2;
}

} // namespace quorvane
