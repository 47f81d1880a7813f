/*
 * Lets the hero take and leave vehicles and puffs smoke behind him. Getting off reads the ridden
 * kind, parks a newly built vehicle one tile below the hero's position, stops the smoke, and then
 * clears the rider's state, so the parking has to come before `getOutTheVehicle`.
 */
#include "world/HelloWorld.h"
#include "world/Walker.h"

namespace quorvane {
namespace {

constexpr float hopOutImpulse = 1800; // points a second
constexpr float hoverHeight = 10;     // points
constexpr float hoverStepSeconds = 0.6f;
constexpr int smokeZ = 100;

} // namespace

void Droppable::getInTheVehicle(VehicleType vehicleType, Sprite& sprite) {
    if (facingLeft) {
        sprite.setFlippedX(true);
    }
    vehicleSprite = &sprite;
    vehicle = vehicleType;
}

void Droppable::getOutTheVehicle() {
    leftVehicle = true;
    // Hands the sprite over to the rider's own parent; if either has no parent, it is left where
    // it is.
    if (vehicleSprite && vehicleSprite->parent() && parent()) {
        parent()->addChild(vehicleSprite->detach());
    }
    vehicleSprite = nullptr;
    vehicle = VehicleType::None;
}

Walker* Droppable::riddenWalker() const {
    return vehicle == VehicleType::Goliath ? dynamic_cast<Walker*>(vehicleSprite.get()) : nullptr;
}

void HelloWorld::getOffVehicle() {
    const Vec2 underHero = player->position() - Vec2{0, static_cast<float>(tileMap->grid().tileHeight)};
    if (player->vehicle == VehicleType::Goliath) {
        parkGoliath(underHero);
    } else if (player->vehicle == VehicleType::SuperBoard) {
        parkSuperBoard(underHero);
    }
    unschedule<&HelloWorld::smokeForVehicle>();

    // The parked vehicle takes the place of the ridden one, which would otherwise be left in the map's corner.
    Sprite* ridden = player->vehicleSprite;
    // This clears `vehicleSprite`, which is why `ridden` was copied first.
    player->getOutTheVehicle();
    if (ridden) {
        ridden->removeFromParent();
    }

    setPlayerInfo();
    player->velocity.y += hopOutImpulse;
    player->onGround = false;
    player->jumpHeld = true;
}

void HelloWorld::parkGoliath(Vec2 position) {
    Walker& goliath = *entityBatch->addChildAt(Walker::createParked(), position);
    helpers.add(goliath);
    others.add(goliath);
}

Sprite& HelloWorld::parkSuperBoard(Vec2 position) {
    Sprite& board = *entityBatch->addChildAt(Sprite::fromFrame("flyingBoard1.png"), position);
    board.setTag(tagOf(HelperTag::SuperBoard));
    board.run(repeatForever(animate(getSuperBoardName())));
    const auto hoverTo = [&](float height) { return moveTo(hoverStepSeconds, position + Vec2{0, height}); };
    // The targets are absolute, so the hover cannot drift: 10 points up, back, 10 down and back
    // take 2.4 seconds.
    board.run(repeatForever(sequence(hoverTo(hoverHeight), hoverTo(0), hoverTo(-hoverHeight), hoverTo(0))));
    helpers.add(board);
    return board;
}

void HelloWorld::smokeForVehicle() {
    // Behind him: to the right when he faces left.
    const Vec2 exhaust{player->facingLeft ? 10.0f : -10.0f, 15};
    Sprite* smoke = entityBatch->addChildAt(Sprite::fromFrame("smoke.png"), player->position() + exhaust, smokeZ);
    smoke->run(easeIn(moveBy(1, {0, 25}), 0.3f));
    // Waiting 0.7 seconds and fading for 0.3 ends together with the one-second rise.
    smoke->run(thenRemove(sequence(delay(0.7f), fadeOut(0.3f))));
}

} // namespace quorvane
