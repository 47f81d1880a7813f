/*
 * Makes the stage's entities through factories that all go through createPlayer and then set the
 * fields that make an enemy, a shot, a door or a pickup. An entity made by createPlayer alone
 * keeps the default type. The energy given at creation also becomes the maximum, which showEnergy
 * later measures against to size and colour the bar.
 */
#include "world/Droppable.h"

namespace quorvane {
namespace {

constexpr Color healthyColor{0, 255, 0};
constexpr Color woundedColor{255, 255, 0};
constexpr Color dyingColor{255, 0, 0};
constexpr double woundedBelow = 0.7; // share of the full energy
constexpr double dyingBelow = 0.3;

// Pickups have an energy of 1 and do not move. Without an animation name the first frame simply
// stays, as with the star.
std::shared_ptr<Droppable> createPickup(std::string_view frameName, EntityType type, PickupTag tag,
                                        std::string_view animation = {}) {
    auto pickup = Droppable::createPlayer(frameName, EntityKind::Pickup, 1, 0);
    pickup->type = type;
    pickup->setTag(tagOf(tag));
    if (!animation.empty()) {
        pickup->runAnimation(animation, true);
    }
    return pickup;
}

} // namespace

// The speed is cut to a whole number, so 2.7 becomes 2. An entity that will show its energy needs
// a starting energy above 0, because showEnergy divides by it.
Droppable::Droppable(std::string_view frameName, EntityKind kind, int energy, float speed)
    : kind(kind), energy(energy), maxEnergy(energy), speed(static_cast<int>(speed)) {
    showFrame(frameName);
    setFilter(Filter::Nearest);
}

std::shared_ptr<Droppable> Droppable::createPlayer(std::string_view frameName, EntityKind kind, int energy,
                                                   float speed) {
    return std::make_shared<Droppable>(frameName, kind, energy, speed);
}

std::shared_ptr<Droppable> Droppable::createEnemy(std::string_view frameName, EntityKind kind, int energy, float speed,
                                                  int coins, int fiveCoinPercent, MoveType moveTypeInitial,
                                                  MoveType moveTypeOnSight, int sightRange) {
    auto enemy = createPlayer(frameName, kind, energy, speed);
    enemy->type = EntityType::Enemy;
    // moveType is the behaviour in force, which the collision code reads. The starting one and the
    // one for sighting are stored beside it, so a change of moveType does not lose them.
    enemy->moveType = moveTypeInitial;
    enemy->moveTypeInitial = moveTypeInitial;
    enemy->moveTypeOnSight = moveTypeOnSight;
    enemy->coinCount = coins;
    enemy->fiveCoinPercent = fiveCoinPercent;
    enemy->sightRange = sightRange;
    return enemy;
}

// Adds the order for sighting to the other overload's settings. The unnamed number before it has
// no effect, but callers must still pass it to reach this overload.
std::shared_ptr<Droppable> Droppable::createEnemy(std::string_view frameName, EntityKind kind, int energy, float speed,
                                                  int coins, int fiveCoinPercent, MoveType moveTypeInitial,
                                                  MoveType moveTypeOnSight, int /*extra*/, MoveOrder orderOnSight,
                                                  int sightRange) {
    auto enemy = createEnemy(frameName, kind, energy, speed, coins, fiveCoinPercent, moveTypeInitial, moveTypeOnSight,
                             sightRange);
    enemy->orderOnSight = orderOnSight;
    return enemy;
}

std::shared_ptr<Droppable> Droppable::createMisslie(std::string_view frameName, EntityKind kind, int energy,
                                                    int heading, float speed) {
    auto shot = createPlayer(frameName, kind, energy, speed);
    shot->type = EntityType::Projectile;
    shot->heading = heading;
    // Heading and rotation run in opposite directions: a heading of 90 becomes a rotation of -90.
    shot->setRotation(static_cast<float>(-heading));
    shot->unhittable = true;
    return shot;
}

std::shared_ptr<Droppable> Droppable::createDoor(std::string_view fileName) {
    auto door = createPlayer(fileName, EntityKind::ExitDoor, 1, 0);
    // The door's picture is a file of its own, not a frame, so it replaces what the constructor
    // showed, and the filter is set again afterwards.
    door->showFile(fileName);
    door->setFilter(Filter::Nearest);
    door->type = EntityType::ExitDoor;
    return door;
}

std::shared_ptr<Droppable> Droppable::createCoinOne() {
    return createPickup("silverCoin1.png", EntityType::Pickup, PickupTag::DroppedCoin, "silverCoin");
}

std::shared_ptr<Droppable> Droppable::createCoinFive() {
    // The five-coin has a type of its own, whereas the single coin, the star and the key share one
    // type and differ by tag.
    return createPickup("goldCoin1.png", EntityType::FiveCoin, PickupTag::DroppedFiveCoin, "goldCoin");
}

std::shared_ptr<Droppable> Droppable::createStar() {
    return createPickup("star.png", EntityType::Pickup, PickupTag::Star);
}

std::shared_ptr<Droppable> Droppable::createKey() {
    return createPickup("key13.png", EntityType::Pickup, PickupTag::Key, "key");
}

// Creates the bar on the first call and only resizes and recolours it on later ones. The bar does
// not follow the energy by itself, so call this after each change that should be seen.
void Droppable::showEnergy() {
    if (!energyBar) {
        // A coin seen edge-on, laid on its side.
        energyBar = addChildAt(Sprite::fromFrame("silverCoin3.png"), {size().width / 2, size().height + 10});
        energyBar->setRotation(90);
        energyBar->setColor(healthyColor);
    }
    const float ratio = static_cast<float>(energy) / static_cast<float>(maxEnergy);
    // The bar is turned by 90 degrees, so scaling its y shortens it sideways on the screen.
    energyBar->setScale(energyBar->scaleX(), ratio);
    // The lower limit is tested first, since a ratio under 0.3 is also under 0.7. With 20 as the
    // maximum, 5 gives 0.25 and red, 12 gives 0.6 and yellow, and at 16 the colour is left as it
    // is.
    if (ratio < dyingBelow) {
        energyBar->setColor(dyingColor);
    } else if (ratio < woundedBelow) {
        energyBar->setColor(woundedColor);
    }
}

} // namespace quorvane
