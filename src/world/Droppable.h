#pragma once

#include "core/Codes.h"
#include "core/Prelude.h"
#include "world/EntityCodes.h"

namespace quorvane {

class MovingPlatform;
class Walker;

/// What an entity is told to do for one frame.
struct Steering {
    bool jump = false;
    bool left = false;
    bool right = false;
};

/// Anything in a stage that moves or fights: the hero, enemies, shots, dropped coins, the exit door.
///
/// An integrator works out the velocity and `desiredPosition`; the stage's collision pass corrects that position and
/// only then moves the sprite. Distances are map points, times seconds and angles degrees.
class Droppable : public Sprite {
public:
    /// The action that `runAnimation` starts.
    static constexpr int animationTag = 0;

    Droppable() = default;
    Droppable(std::string_view frameName, EntityKind kind, int energy, float speed);

    // Factories (Droppable.cpp)

    static std::shared_ptr<Droppable> createPlayer(std::string_view frameName, EntityKind kind, int energy,
                                                   float speed);
    static std::shared_ptr<Droppable> createEnemy(std::string_view frameName, EntityKind kind, int energy, float speed,
                                                  int coins, int fiveCoinPercent, MoveType moveTypeInitial,
                                                  MoveType moveTypeOnSight, int sightRange);
    static std::shared_ptr<Droppable> createEnemy(std::string_view frameName, EntityKind kind, int energy, float speed,
                                                  int coins, int fiveCoinPercent, MoveType moveTypeInitial,
                                                  MoveType moveTypeOnSight, int extra, MoveOrder orderOnSight,
                                                  int sightRange);
    /// `energy` is the damage it does.
    static std::shared_ptr<Droppable> createMisslie(std::string_view frameName, EntityKind kind, int energy,
                                                    int heading, float speed);
    static std::shared_ptr<Droppable> createDoor(std::string_view fileName);
    static std::shared_ptr<Droppable> createCoinOne();
    static std::shared_ptr<Droppable> createCoinFive();
    static std::shared_ptr<Droppable> createStar();
    static std::shared_ptr<Droppable> createKey();

    void showEnergy();
    /// Weapons are set through `weapon`; this changes nothing.
    void setGun(WeaponKind /*weapon*/) {}

    // Integrators (Motion.cpp)

    void updatePosition(float dt, Steering steering);
    void updatePositionForSuperBoard(float dt, Steering steering);
    void updatePositionForOthers(float dt, Steering steering);
    void updatePositionToFlyToFollowTarget(float dt);
    void updatePositionForBouncing(float dt);
    /// The way that the order in force sends a walker.
    Steering orderedSteering() const;
    void leavePlatform();

    // Boxes, taken at the desired position (Boxes.cpp)

    Rect collisionBoundingBox() const;
    Rect demageBoundingBox() const;
    /// Where the hero's neighbouring tiles are looked up.
    Vec2 getGravityPosition() const;

    // Targeting and orders (Targeting.cpp)

    /// Also starts looking out for it. Homing shots set `target` alone.
    void setTarget(Droppable* watched);
    void monitoringTarget();
    void doActionAfterFindTarget();
    void setOrder(MoveOrder newOrder);
    void setIsTowardLeft(bool left);

    // Looks (Animations.cpp) and vehicles (Vehicles.cpp)

    /// Turns the entity and restarts its walk, which stops all its actions. `Sprite::setFlippedX` only mirrors the
    /// picture.
    void setFlippedX(bool flip);
    void runAnimation(std::string_view name, bool loop);
    void startWalkingAnimation();
    void stopAnimationAndStand();
    void jumpAnimation();
    void tumbleAnimation();
    void setBody();
    void runFireAnimation();
    void fireAnimationDone();
    /// The hero keeps the picture he has, legs and body.
    void holdPose();
    void blinkForAWhile();
    void blinking(float dt);
    /// The colour that follows the present one in a hit blink.
    Color nextBlinkColor() const;
    void setInWater(bool flag) { inWater = flag; }
    /// The caller makes the sprite a child of the hero. For the Goliath it is a Walker.
    void getInTheVehicle(VehicleType vehicleType, Sprite& sprite);
    void getOutTheVehicle();

    // What it is

    EntityType type = EntityType::Hero;
    EntityKind kind = EntityKind::Hero;
    /// Hit points; the hero's hearts; a shot's damage.
    int energy = 0;
    int maxEnergy = 0;
    int coinCount = 0;
    int fiveCoinPercent = 0;
    /// The hero's shots pass through it.
    bool unhittable = false;
    /// The hero: seconds between shots. An enemy: seconds to its next shot.
    float fireInterval = 0;
    CostumeIndex costume = CostumeIndex::Pimo;
    WeaponKind weapon = WeaponKind::Gun;

    // How it moves

    Vec2 velocity{0, -100};
    Vec2 desiredPosition;
    /// Added to the position when a bouncing object looks up its neighbouring tiles.
    Vec2 probeOffset;
    /// Walkers and shots go up to 50 points a second faster than this; followers go at just this.
    int speed = 0;
    /// Added to the hero's vertical speed limits.
    int jumpBonus = 0;
    /// A shot's direction: 0 is right, and it counts counter-clockwise.
    int heading = 0;
    int collisionWidth = 16;
    bool onGround = false;
    bool inWater = false;
    /// Takes no input: the hero after a hit, a tempted wolf.
    bool frozen = false;
    bool wantsJump = false;
    /// No new jump starts until the key is released.
    bool jumpHeld = false;
    bool doubleJumpEnabled = false;
    bool doubleJumped = false;
    Handle<MovingPlatform> ridingPlatform;
    VehicleType vehicle = VehicleType::None;
    /// He may not mount again before he has landed.
    bool leftVehicle = false;
    float waterRunForce = 100;
    float waterMaxRunSpeed = 50;
    float waterGravity = 100;
    float waterJumpForce = 90;
    float waterMaxFallSpeed = 60;

    // What it is after

    Handle<Droppable> target;
    int sightRange = 0;
    /// The order last asked for, and the one in force.
    MoveOrder order = MoveOrder::None;
    MoveOrder lastOrder = MoveOrder::None;
    MoveOrder orderOnSight = MoveOrder::None;
    MoveType moveType = MoveType::None;
    MoveType moveTypeInitial = MoveType::None;
    MoveType moveTypeOnSight = MoveType::None;
    /// The two ends of a spider's climb.
    Vec2 threadAnchor;
    Vec2 threadEnd;

    // How it looks

    AnimState animState = AnimState::Standing;
    bool facingLeft = false;
    float blinkTime = 0;
    /// The hero's own picture shows his legs; this child shows the rest of his costume.
    Sprite* body = nullptr;
    Vec2 bodyOffsetRight;
    Vec2 bodyOffsetLeft;
    Handle<Sprite> vehicleSprite;
    Handle<Sprite> phoenixOverlay;
    Sprite* energyBar = nullptr;

private:
    void faceAsSteered(Steering steering);
    void animateRun(Steering steering, bool wasFacingLeft);
    void animateWalk(Steering steering);
    void touchDown();
    void jumpIfAble();
    float heroGravity() const;
    void finishHeroStep(float dt, Steering steering, float baseLimit);
    void walk(float dt, Steering steering);
    void fall(float dt);
    void finishStep(float dt);

    Rect atDesiredPosition(const Rect& box) const;

    /// Null unless the hero rides the Goliath.
    Walker* riddenWalker() const;
    const char* costumeArt(PlayerAnimation animation) const;
    Action turnForward(float seconds) const;
    Vec2 bodyOffset() const { return facingLeft ? bodyOffsetLeft : bodyOffsetRight; }
    void restBody();
    void startStandingLoop();
};

} // namespace quorvane
