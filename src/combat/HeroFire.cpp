// The hero's four weapons and the Goliath's cannon.

#include "combat/Shots.h"
#include "core/GameManager.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

// Of these, only the run speeds go to the hero himself; the other three are handed to each new
// shot.
constexpr int runSpeed = 60; // Speeds are in points a second.
constexpr int mithrilRunSpeed = 110;
constexpr int gunShotSpeed = 450;
constexpr int flameAndRocketSpeed = 90;

constexpr int cannonBullet = 8;
constexpr int cannonPower = 11;
constexpr int cannonShotSpeed = 200;
constexpr float cannonIntervalSeconds = 0.1f;
constexpr float cannonSpinSeconds = 0.3f;
constexpr int goliathJumpBonus = -45;

constexpr float fallbackIntervalSeconds = 0.1f;
constexpr float flameSeconds = 0.5f;
constexpr float flashSeconds = 0.07f;
constexpr int flashLooks = 3;
constexpr int flashZ = 10;
constexpr int secondBarrelElevation = 30; // degrees
constexpr float homingReach = 1000;       // points across plus points up

constexpr Vec2 gunMuzzle{10, 2}; // from a hero who faces right
constexpr Vec2 cannonMuzzle{31, -9};
constexpr Vec2 flashOffset{5, 0};
constexpr float leftmostMuzzle = 16;

// The index is three times the size step plus the colour step: bullet 4 is row 1, column 1,
// "middleGreenBullet.png". The cannon's bullet 8 is the last entry.
constexpr std::array bulletPictures{
    "smallBullet.png",  "smallGreenBullet.png",  "smallBlueBullet.png", //
    "middleBullet.png", "middleGreenBullet.png", "middleBlueBullet.png",
    "bigBullet.png",    "bigGreenBullet.png",    "bigBlueBullet.png",
};

// A number outside the table, negative ones included, gets the long bullet, so the index can't
// leave the array.
const char* bulletPicture(int bullet) {
    return bullet >= 0 && bullet < std::ssize(bulletPictures) ? bulletPictures[bullet] : "longBullet.png";
}

// Bullets 0 to 2 and 3 to 5 have a sound each. Everything else shares the shotgun's, the cannon's
// bullet 8 among them.
SoundId bulletSound(int bullet) {
    if (bullet < 0 || bullet > 5) {
        return SoundId::ShotGun;
    }
    return bullet > 2 ? SoundId::GunFire : SoundId::MachineGun1;
}

// Integer arithmetic drops the fraction: bullet 4 gives the plain gun 17 / 3 = 5, against 15, 5
// and 60 for the others. The double gun's figure is for each of its two bullets.
int damageOf(WeaponKind weapon, int bullet) {
    switch (weapon) {
    case WeaponKind::DoubleGun: return 2 * bullet + 7;
    case WeaponKind::FlameGun: return bullet + 1;
    case WeaponKind::RocketLauncher: return 5 * bullet + 40;
    default: return (2 * bullet + 9) / 3;
    }
}

// The cast comes before the division, or every level below the top would count as zero. At the top
// level a whole second is gained, which leaves 0.04, 0.35 and 0.15 seconds.
float intervalOf(WeaponKind weapon, int rateLevel) {
    const float gained = static_cast<float>(rateLevel) / maxWeaponLevel;
    switch (weapon) {
    case WeaponKind::FlameGun: return 1.04f - gained;
    case WeaponKind::RocketLauncher: return 1.35f - gained;
    default: return 1.15f - gained;
    }
}

// Only the left edge is guarded: a muzzle at x 5 moves to 16, and the height stays.
Vec2 insideMap(Vec2 muzzle) {
    return {std::max(muzzle.x, leftmostMuzzle), muzzle.y};
}

} // namespace

// Works out the firing and running values from vehicle, weapon, upgrades and costume. They are
// stored, not looked up at each shot, so this must run again when one of those changes, as mount()
// does. The Goliath returns early: neither upgrades nor the Mithril costume count while it is
// ridden.
void HelloWorld::setPlayerInfo() {
    if (player->vehicle == VehicleType::Goliath) {
        bulletType = cannonBullet;
        bulletPower = cannonPower;
        bulletSpeed = cannonShotSpeed;
        player->fireInterval = cannonIntervalSeconds;
        player->jumpBonus = goliathJumpBonus;
        player->speed = runSpeed;
        return;
    }
    const int bullet = game().getBulletType();
    // Flames and rockets bring their own picture and speed, so for them these two fields keep
    // their old values.
    if (player->weapon == WeaponKind::Gun || player->weapon == WeaponKind::DoubleGun) {
        bulletType = bullet;
        bulletSpeed = gunShotSpeed;
    }
    bulletPower = damageOf(player->weapon, bullet);
    player->fireInterval = intervalOf(player->weapon, game().getWeaponRate());
    player->jumpBonus = 0;
    player->speed = player->costume == CostumeIndex::Mithril ? mithrilRunSpeed : runSpeed;
}

void HelloWorld::fire() {
    if (fireCooldown > 0) {
        return;
    }
    // An interval of zero or less would leave no cooldown at all, hence the fallback.
    fireCooldown = player->fireInterval > 0 ? player->fireInterval : fallbackIntervalSeconds;

    // The vehicle is asked before the weapon, so the Goliath's cannon replaces whatever the hero
    // carries.
    const bool cannon = player->vehicle == VehicleType::Goliath;
    const Vec2 muzzle = player->position() + ahead(*player, cannon ? cannonMuzzle : gunMuzzle);
    if (cannon) {
        // One full turn every 0.3 seconds for as long as the shot exists.
        fireGun(insideMap(muzzle)).run(repeatForever(rotateBy(cannonSpinSeconds, 360)));
    } else if (player->weapon == WeaponKind::RocketLauncher) {
        fireRocket(muzzle);
    } else if (player->weapon == WeaponKind::FlameGun) {
        fireFlame(muzzle);
    } else if (player->weapon == WeaponKind::DoubleGun) {
        fireDoubleGun(insideMap(muzzle));
    } else {
        fireGun(insideMap(muzzle));
    }
    showMuzzleFlash(insideMap(muzzle));
    player->runFireAnimation();
}

// The shot goes straight into `others`, so a plain bullet never homes. It is returned so that
// fire() can set the cannon's shot spinning.
Droppable& HelloWorld::fireGun(Vec2 muzzle) {
    game().playSoundEffect(bulletSound(bulletType));
    Droppable& shot = addHeroShot(bulletPicture(bulletType), headingOf(*player), bulletSpeed, muzzle);
    others.add(shot);
    return shot;
}

void HelloWorld::fireDoubleGun(Vec2 muzzle) {
    fireGun(muzzle);
    // Both headings point 30 degrees above the horizontal: 30 to the right, 180 - 30 = 150 to the
    // left. Only this second bullet may home.
    const int heading = player->facingLeft ? headingLeft - secondBarrelElevation : secondBarrelElevation;
    guideIfAble(addHeroShot(bulletPicture(bulletType), heading, bulletSpeed, muzzle));
}

void HelloWorld::fireFlame(Vec2 muzzle) {
    game().playSoundEffect(SoundId::Flame);
    Droppable& flame = addHeroShot("fireBullet1.png", headingOf(*player), flameAndRocketSpeed, muzzle);
    flame.Sprite::setFlippedX(player->facingLeft);
    flame.setFlippedY(player->facingLeft);
    flame.runAnimation("fireBullet", true);
    // Half a second at 90 points a second gives a flame that flies straight a reach of 45 points.
    flame.run(sequence(delay(flameSeconds), call([this](Node& node) { fireBulletMoveDone(&node); })));
    guideIfAble(flame);
}

void HelloWorld::fireRocket(Vec2 muzzle) {
    game().playSoundEffect(SoundId::RocketLaunch);
    Droppable& rocket = addHeroShot("missile1.png", headingOf(*player), flameAndRocketSpeed, muzzle);
    rocket.runAnimation("missile", true);
    guideIfAble(rocket);
}

// The damage travels as the shot's energy, which missileUpdate() reads on a hit. The caller must
// still put the shot into `others` or `homingShots`.
Droppable& HelloWorld::addHeroShot(std::string_view picture, int heading, int speed, Vec2 muzzle) {
    auto shot =
        Droppable::createMisslie(picture, EntityKind::Projectile, bulletPower, heading, static_cast<float>(speed));
    // Must come before the move below, which leaves `shot` empty.
    playerShots.add(*shot);
    return *entityBatch->addChildAt(std::move(shot), muzzle);
}

void HelloWorld::guideIfAble(Droppable& shot) {
    if (homingEnabled) {
        // The target is chosen once, at launch, and may be null. removeEnemy() clears it when that
        // enemy goes.
        shot.target = getChasingTarget();
        homingShots.add(shot);
    } else {
        others.add(shot);
    }
}

Droppable* HelloWorld::getChasingTarget() const {
    Droppable* nearest = nullptr;
    // Starting at the reach makes one comparison do for both limit and search: an enemy 600 across
    // and 300 up counts as 900 and qualifies, one at exactly 1000 does not. The gap is measured
    // from the hero, not from the shot.
    float nearestGap = homingReach;
    for (Droppable& enemy : enemies) {
        const Vec2 apart = player->position() - enemy.position();
        const float gap = std::abs(apart.x) + std::abs(apart.y);
        if (!enemy.unhittable && gap < nearestGap) {
            nearest = &enemy;
            nearestGap = gap;
        }
    }
    return nearest;
}

void HelloWorld::showMuzzleFlash(Vec2 muzzle) {
    const std::string flashPicture = formatText("fireFlash%d.png", randomBelow(flashLooks));
    for (const char* picture : {flashPicture.c_str(), "fireLight.png"}) {
        Sprite* flash =
            entityBatch->addChildAt(Sprite::fromFrame(picture), muzzle + ahead(*player, flashOffset), flashZ);
        flash->setFlippedX(player->facingLeft);
        flash->run(thenRemove(delay(flashSeconds)));
    }
}

void HelloWorld::fireBulletMoveDone(Node* flame) {
    removeShot(static_cast<Droppable&>(*flame));
}

} // namespace quorvane
