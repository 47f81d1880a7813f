/*
 * Works out where an entity wants to be after a frame. Steering, gravity and friction change the
 * velocity, limits are put on it, and the result goes into desiredPosition; the entity's own
 * position is left for the collision code to set. The hero's two updates, on foot and on the
 * board, both end in finishHeroStep, and others end in finishStep, except followers, who fly
 * straight at their target without using a velocity. onGround is only read here, so jumps and
 * landings go by the last round of collisions.
 */
#include "core/Angles.h"
#include "world/Droppable.h"
#include "world/MovingPlatform.h"
#include "world/Walker.h"

#include <algorithm>

namespace quorvane {
namespace {

// Points a second, each second.
constexpr float gravity = 850;
constexpr float runForce = 2800;

// Points a second. A jump always ends up at the vertical limit, so it is the limit that sets its height.
constexpr float jumpImpulse = 1850;
constexpr float pushOffTheBottom = 60;
constexpr float boardTakeOffThrust = 80;
constexpr float boardThrust = 20;
// With no bonus, gravity uses up 280 in about a third of a second, some 46 points up.
constexpr float verticalLimit = 280;
constexpr float boardVerticalLimit = 180;
constexpr int baseSpeed = 50;

// The share of the horizontal speed that is left after a frame without steering.
constexpr float landFriction = 0.3f;
constexpr float frozenFriction = 0.95f;
constexpr float waterFriction = 0.9f;
constexpr float walkerFriction = 0.9f;

/// Unlike std::clamp, this is defined for limits that cross.
float limited(float value, float low, float high) {
    // The high limit wins: with low 5 and high -5, the answer is -5.
    return std::min(std::max(value, low), high);
}

float directionOf(Steering steering) {
    // Left wins when both are held.
    if (steering.left) {
        return -1;
    }
    return steering.right ? 1 : 0;
}

bool isCoasting(Steering steering) {
    return !steering.left && !steering.right;
}

} // namespace

// The hero

void Droppable::updatePosition(float dt, Steering steering) {
    // Taken before the turn, so that animateRun can tell a change of direction.
    const bool wasFacingLeft = facingLeft;
    faceAsSteered(steering);
    if (phoenixOverlay) {
        phoenixOverlay->setFlippedX(facingLeft);
    }
    animateRun(steering, wasFacingLeft);
    if (onGround) {
        doubleJumped = false;
        touchDown();
    }
    // Letting go after a first jump opens the way for the second. The second doesn't set jumpHeld,
    // so letting go after that changes nothing, and there is no third in the air.
    if (!steering.jump && jumpHeld) {
        jumpHeld = false;
        doubleJumped = false;
    }

    velocity.y -= heroGravity() * dt;
    if (isCoasting(steering)) {
        // Being frozen matters only out of the water. The share is per frame, whatever dt is: on
        // land 100 becomes 30, then 9.
        const float dryFriction = frozen ? frozenFriction : landFriction;
        velocity.x *= inWater ? waterFriction : dryFriction;
    }
    if (steering.jump) {
        jumpIfAble();
    }
    finishHeroStep(dt, steering, verticalLimit);
}

void Droppable::updatePositionForSuperBoard(float dt, Steering steering) {
    // A turn sets the legs running, as it does on foot; the steering alone starts or stops nothing.
    faceAsSteered(steering);
    if (onGround) {
        touchDown();
    }

    velocity.y -= heroGravity() * dt;
    if (isCoasting(steering)) {
        velocity.x *= inWater ? waterFriction : landFriction;
    }
    if (steering.jump) {
        const float flyingThrust = inWater ? waterJumpForce : boardThrust;
        // A fall is cancelled before the thrust: at -100 in dry air, one frame gives 20. The
        // thrust is repeated as long as jump is held, up to the board's lower limit.
        velocity.y = std::max(velocity.y, 0.0f) + (onGround ? boardTakeOffThrust : flyingThrust);
        jumpHeld = true;
        leavePlatform();
    }
    finishHeroStep(dt, steering, boardVerticalLimit);
}

void Droppable::faceAsSteered(Steering steering) {
    if (!(facingLeft ? steering.right : steering.left)) {
        return;
    }
    facingLeft = !facingLeft;
    setFlippedX(facingLeft);
    if (body) {
        body->setFlippedX(facingLeft);
    }
    if (Walker* rig = riddenWalker()) {
        rig->turnAround(facingLeft);
        rig->setPosition(Walker::seatPosition(facingLeft));
    }
}

// An airborne hero is left as he is. Since touchDown comes later in the frame, his run starts one
// frame after landing.
void Droppable::animateRun(Steering steering, bool wasFacingLeft) {
    const bool walking = animState == AnimState::Walking;
    if (isCoasting(steering)) {
        if (walking) {
            stopAnimationAndStand();
        }
    } else if (animState == AnimState::Standing || (walking && steering.left != wasFacingLeft)) {
        startWalkingAnimation();
    }
}

void Droppable::touchDown() {
    leftVehicle = false;
    if (animState == AnimState::Airborne) {
        stopAnimationAndStand();
    }
}

float Droppable::heroGravity() const {
    if (onGround) {
        return 0;
    }
    return inWater ? waterGravity : gravity;
}

void Droppable::jumpIfAble() {
    // On a platform a held jump counts too; elsewhere it takes a fresh press.
    if (((onGround || inWater) && !jumpHeld) || ridingPlatform) {
        jumpHeld = true;
        jumpAnimation();
    } else if (doubleJumpEnabled && !doubleJumped && !jumpHeld) {
        doubleJumped = true;
        tumbleAnimation();
    } else {
        return;
    }
    const float stroke = onGround ? waterJumpForce + pushOffTheBottom : waterJumpForce;
    // Added to the present speed, yet out of the water a fall hardly matters: -280 and 1850 make
    // 1570, still far beyond the usual limit.
    velocity.y += inWater ? stroke : jumpImpulse;
    leavePlatform();
}

// Both pointers go together, or the platform would go on carrying a hero who has left it.
void Droppable::leavePlatform() {
    if (ridingPlatform) {
        ridingPlatform->rider = nullptr;
        ridingPlatform = nullptr;
    }
}

void Droppable::finishHeroStep(float dt, Steering steering, float baseLimit) {
    velocity.x += directionOf(steering) * (inWater ? waterRunForce : runForce) * dt;

    const float runLimit = inWater ? waterMaxRunSpeed : static_cast<float>(speed + baseSpeed);
    const float riseLimit = baseLimit + static_cast<float>(jumpBonus);
    // Out of the water, jumpBonus raises the limit for falling as well as for rising.
    const float fallLimit = inWater ? waterMaxFallSpeed : riseLimit;
    velocity = {limited(velocity.x, -runLimit, runLimit), limited(velocity.y, -fallLimit, riseLimit)};
    desiredPosition = position() + velocity * dt;
}

// Everything else

Steering Droppable::orderedSteering() const {
    const bool moves = moveType != MoveType::None;
    return {.jump = wantsJump,
            .left = moves && lastOrder == MoveOrder::WalkLeft,
            .right = moves && lastOrder == MoveOrder::WalkRight};
}

void Droppable::updatePositionForOthers(float dt, Steering steering) {
    if (kind == EntityKind::Projectile) {
        // Heading 0 flies right and 90 up. The velocity is made new from it each frame, so neither
        // gravity nor steering bends the path.
        const double angle = heading * roughPi / 180;
        const double pace = speed + baseSpeed;
        velocity = {static_cast<float>(pace * std::cos(angle)), static_cast<float>(pace * std::sin(angle))};
    } else if (moveType == MoveType::StandStill) {
        velocity = {};
    } else {
        animateWalk(steering);
        walk(dt, steering);
    }
    finishStep(dt);
}

void Droppable::animateWalk(Steering steering) {
    const bool walking = animState == AnimState::Walking;
    if (isCoasting(steering)) {
        if (walking) {
            stopAnimationAndStand();
        }
    } else if (!walking || facingLeft != steering.left) {
        setIsTowardLeft(steering.left);
    }
}

void Droppable::walk(float dt, Steering steering) {
    fall(dt);
    if (isCoasting(steering)) {
        velocity.x *= walkerFriction;
    }
    // One jump for each press: the order must lapse before the next.
    if (!steering.jump) {
        jumpHeld = false;
    } else if (onGround && !jumpHeld) {
        velocity.y += jumpImpulse;
        jumpHeld = true;
        leavePlatform();
    }
    velocity.x += directionOf(steering) * runForce * dt;
}

void Droppable::updatePositionToFlyToFollowTarget(float dt) {
    desiredPosition = position();
    // Without a target, or right on top of it, the entity stays put; the length test also keeps
    // the division from a zero.
    const Vec2 way = target ? target->position() - position() : Vec2{};
    if (const float length = way.length(); length > 0) {
        desiredPosition += way * (static_cast<float>(speed) * dt / length);
    }
}

void Droppable::updatePositionForBouncing(float dt) {
    fall(dt);
    finishStep(dt);
}

void Droppable::fall(float dt) {
    if (!onGround) {
        velocity.y -= gravity * dt;
    } else if (animState == AnimState::Airborne) {
        animState = AnimState::Standing;
    }
}

void Droppable::finishStep(float dt) {
    const auto runLimit = static_cast<float>(speed + baseSpeed);
    velocity = {limited(velocity.x, -runLimit, runLimit), limited(velocity.y, -verticalLimit, verticalLimit)};
    desiredPosition = position() + velocity * dt;
}

} // namespace quorvane
