/*
 * Lets an entity notice its target. About every 0.3 seconds monitoringTarget measures the
 * distance; within sightRange the entity takes on moveTypeOnSight and may turn, roll or stop to
 * fire, and beyond it moveTypeInitial comes back unless its kind never calms down. setOrder and
 * setIsTowardLeft carry out the turning.
 */
#include "world/Droppable.h"

namespace quorvane {
namespace {

constexpr float lookSeconds = 0.3f;
constexpr int rollingSnailSpeed = 100;

bool stopsToFire(EntityKind kind) {
    switch (kind) {
    case EntityKind::Snake:
    case EntityKind::Dog:
    case EntityKind::Battery:
    case EntityKind::Pigeon:
    case EntityKind::StandingGun:
    case EntityKind::LizardGun:
    case EntityKind::ArmorLizardGun:
    case EntityKind::FlyingRabbit: return true;
    default: return false;
    }
}

bool neverCalmsDown(EntityKind kind) {
    return kind == EntityKind::RollingSnail || kind == EntityKind::ThornDrop || kind == EntityKind::PervertRabbit;
}

bool facesItsTarget(MoveType mode) {
    return mode == MoveType::FlyToTarget || mode == MoveType::SwimToTarget || mode == MoveType::FireOnLanding;
}

} // namespace

void Droppable::setTarget(Droppable* watched) {
    target = watched;
    schedule<&Droppable::monitoringTarget>(lookSeconds);
}

void Droppable::monitoringTarget() {
    if (!target) {
        return;
    }
    const float gap = distance(position(), target->position());
    const auto range = static_cast<float>(sightRange);
    if (gap < range) {
        if (facesItsTarget(moveType)) {
            setIsTowardLeft(target->position().x < position().x);
        }
        // Exactly at the range nothing changes. Further out only the move type is restored, not
        // the order or the speed.
        doActionAfterFindTarget();
    } else if (gap > range && !neverCalmsDown(kind)) {
        moveType = moveTypeInitial;
    }
}

void Droppable::doActionAfterFindTarget() {
    moveType = moveTypeOnSight;
    if (target && (lastOrder == MoveOrder::StandAndFire || kind == EntityKind::Snail)) {
        // For a kind that stops to fire this is a way to turn: a Dog standing and firing, with its
        // target to the left, gets WalkLeft and faces left, and orderOnSight then replaces the
        // walk below.
        setOrder(target->position().x < position().x ? MoveOrder::WalkLeft : MoveOrder::WalkRight);
    }
    if (kind == EntityKind::Snail) {
        // The new kind keeps later looks from starting the roll again.
        kind = EntityKind::RollingSnail;
        speed = rollingSnailSpeed;
        showFrame("snailBall.png");
        startWalkingAnimation();
    } else if (stopsToFire(kind)) {
        velocity.x = 0;
        setOrder(orderOnSight);
    }
}

void Droppable::setOrder(MoveOrder newOrder) {
    order = newOrder;
    if (lastOrder == newOrder) {
        return;
    }
    if (newOrder == MoveOrder::WalkLeft || newOrder == MoveOrder::WalkRight) {
        setIsTowardLeft(newOrder == MoveOrder::WalkLeft);
    }
    lastOrder = newOrder;
}

void Droppable::setIsTowardLeft(bool left) {
    facingLeft = left;
    setFlippedX(left);
}

} // namespace quorvane
