#pragma once

namespace quorvane {

enum class EntityType { Hero = 0, Pickup = 1, FiveCoin = 2, Enemy = 3, Projectile = 4, ExitDoor = 5 };

/// Picks an entity's animations, boxes and combat rules. Bosses borrow the kinds of ordinary enemies.
enum class EntityKind {
    Hero = 0,
    Projectile = 3,
    ExitDoor = 4,
    Pickup = 5,
    LizardMan = 6,
    ArmorLizardMan = 7,
    TinyThorn = 8,
    RedThorn = 9,
    Fire = 10,
    Bat = 11,
    Snail = 12,
    RollingSnail = 13,
    ThornDrop = 14,
    Spider = 15,
    Snake = 16,
    Piranha = 17,
    Dugong = 18,
    LightFish = 19,
    Chick = 21,
    Wolf = 22,
    NinjaDog = 23,
    Dog = 24,
    ElectricBall = 26,
    Battery = 27,
    Pigeon = 28,
    PervertRabbit = 29,
    StandingGun = 30,
    LizardGun = 31,
    ArmorLizardGun = 32,
    IronWolf = 33,
    FastIronWolf = 34,
    FlyingRabbit = 35,
};

enum class VehicleType { None = 0, Goliath = 1, SuperBoard = 2 };

enum class MoveType {
    None = 0,
    /// Walks, and turns at walls and ledges.
    Patrol = 1,
    /// Walks, and turns at walls only.
    Charge = 2,
    March = 3,
    StandStill = 6,
    RemovedOnLanding = 8,
    FlyToTarget = 11,
    Spider = 16,
    SwimToTarget = 18,
    FireOnLanding = 19,
    MarchOn = 20,
};

enum class MoveOrder { None = 0, StandAndFire = 1, WalkLeft = 4, WalkRight = 5 };

enum class AnimState { Standing = 0, Walking = 1, Airborne = 2 };

enum class EffectType { Twinkle = 0, Explosion = 2, BulletHit = 3, WallHitGoingRight = 4, WallHitGoingLeft = 5 };

/// The node tag of a pickup.
enum class PickupTag {
    Coin = 1,
    GoldCoin = 5,
    DroppedCoin = 11,
    DroppedFiveCoin = 15,
    Medicine = 119,
    Key = 777,
    Star = 888,
};

/// The node tag of something that the hero uses by falling onto it.
enum class HelperTag { Spring = 0, Goliath = 1, SuperBoard = 2 };

/// The node tag of an enemy that shots pass through.
inline constexpr int shotProofTag = -2;

constexpr int tagOf(PickupTag tag) {
    return static_cast<int>(tag);
}

constexpr int tagOf(HelperTag tag) {
    return static_cast<int>(tag);
}

} // namespace quorvane
