// What the hero collects, bounces on, mounts and switches by touching it.

#include "combat/AchievementCounters.h"
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"
#include "world/Walker.h"

namespace quorvane {
namespace {

// In single coins, before the edition's multiplier: a paid edition gives 10.
constexpr int goldCoinValue = 5;
constexpr float springSpeed = 500; // points a second
constexpr float springPushSeconds = 0.05f;
constexpr int springPushes = 5;
constexpr float smokeSeconds = 0.24f;
constexpr float goliathHeight = 16;  // points by which it lifts the hero
constexpr Vec2 boardPosition{9, -2}; // in the hero's coordinates
constexpr int riddenTag = 1;
constexpr int firstYellowBoardTheme = 4;

/// The hero as he stands now, for asking many things in a row whether he touches them.
class Reach {
public:
    // The box is copied now, but the level test reads the live hero. After he has been moved, a
    // new Reach is needed, or the two would disagree.
    explicit Reach(const Droppable& hero) : hero(hero), box(hero.collisionBoundingBox()) {}

    bool touches(const Node& thing) const { return isAboutLevel(thing, hero) && centredBox(thing).intersects(box); }

private:
    const Droppable& hero;
    Rect box;
};

/// The editions that were paid for double every coin.
int coinMultiplier() {
    return isOneOf(game().marketId, {MarketId::AppStore, MarketId::GooglePlayPaid}) ? 2 : 1;
}

// The hero and his body are separate sprites and must be mirrored together with the flag.
void faceRight(Droppable& hero) {
    hero.facingLeft = false;
    hero.Sprite::setFlippedX(false);
    hero.body->setFlippedX(false);
}

void toggle(TriggerDoorInfo& door, TileLayer& stageTiles) {
    if (door.isOpen) {
        door.closeDoor();
    } else {
        door.openDoor();
    }
    // The tiles are written from the door's new state, so this has to follow the change.
    door.writeTiles(stageTiles);
}

} // namespace

void HelloWorld::coinUpdate(float /*dt*/) {
    if (stageOver) {
        return;
    }
    collectPickups();
    // Noted before useHelpers(), which may change the vehicle. A hero already in the Goliath can
    // still work switches; only the frame of climbing in skips them.
    const bool wasOnGoliath = player->vehicle == VehicleType::Goliath;
    useHelpers();
    // Climbing into the Goliath takes the rest of the frame.
    if (wasOnGoliath || player->vehicle != VehicleType::Goliath) {
        workSwitches();
    }
}

void HelloWorld::collectPickups() {
    const Reach reach(*player);
    for (Sprite& pickup : pickups) {
        if (reach.touches(pickup)) {
            applyPickup(pickup);
            // The position is read while the pickup is still in the stage. The lists are cleared
            // last, with `pickups` itself changed in mid-walk.
            runEffect(EffectType::Twinkle, pickup.position());
            pickup.removeFromParent();
            bouncers.remove(pickup);
            pickups.remove(pickup);
        }
    }
}

// A tag outside the enumeration has no effect here, though collectPickups() still takes the thing
// away.
void HelloWorld::applyPickup(const Sprite& pickup) {
    switch (static_cast<PickupTag>(pickup.tag())) {
    case PickupTag::Coin:
    case PickupTag::DroppedCoin: collectCoins(coinMultiplier(), pickup.position()); break;
    case PickupTag::GoldCoin:
    case PickupTag::DroppedFiveCoin: collectCoins(goldCoinValue * coinMultiplier(), pickup.position()); break;
    case PickupTag::Medicine:
        setHearts(player->maxEnergy);
        game().playSoundEffect(SoundId::Medicine);
        break;
    case PickupTag::Key:
        hasKey = true;
        game().getHudLayer()->keyCollected();
        game().playSoundEffect(SoundId::Medicine);
        break;
    case PickupTag::Star:
        // Counted up first, so the display gets the new total.
        game().getHudLayer()->starCollected(++starCount);
        bumpAchievement(AchievementId::StarCollector);
        game().playSoundEffect(SoundId::Coin);
        break;
    }
}

void HelloWorld::collectCoins(int count, Vec2 position) {
    game().addCoin(count);
    game().playSoundEffect(SoundId::Coin);
    showCoinCount(position, count);
}

// Helpers work only on a hero who is falling, so one who rises through a spring or a parked
// vehicle is left alone. `leftVehicle` blocks them as well.
void HelloWorld::useHelpers() {
    if (player->velocity.y >= 0 || player->leftVehicle) {
        return;
    }
    const Reach reach(*player);
    for (Sprite& helper : helpers) {
        if (!reach.touches(helper)) {
            continue;
        }
        const auto tag = static_cast<HelperTag>(helper.tag());
        // Asked afresh for each helper: once a board is mounted, the walk goes on, but a second
        // vehicle is no longer taken.
        const bool onFoot = player->vehicle == VehicleType::None;
        if (tag == HelperTag::Spring) {
            bounceOn(helper);
        } else if (tag == HelperTag::SuperBoard && onFoot) {
            mountSuperBoard(helper);
        } else if (tag == HelperTag::Goliath && onFoot) {
            mountGoliath(helper);
            // Mounting has lifted the hero, so `reach` no longer fits him.
            return;
        }
    }
}

void HelloWorld::bounceOn(Sprite& spring) {
    // The count is for repeats after the first push, hence one less than the five wanted; they
    // come 0.05 seconds apart.
    schedule<&HelloWorld::jumpBySpring>(springPushSeconds, springPushes - 1, 0);
    spring.run(animate("spring"));
    game().playSoundEffect(SoundId::Spring);
    game().playSoundEffect(SoundId::Coin);
}

void HelloWorld::jumpBySpring() {
    // Set, not added: the pushes hold the speed at 500 against whatever slows him, and do not pile
    // up.
    player->velocity.y = springSpeed;
}

void HelloWorld::mountGoliath(Sprite& parked) {
    faceRight(*player); // A new rig always faces right.
    mount(VehicleType::Goliath, Walker::createRidden(), parked);
    schedule<&HelloWorld::smokeForVehicle>(smokeSeconds);
    // The desired position is raised first and the real one copied from it, so both agree on the
    // new height.
    player->desiredPosition.y += goliathHeight;
    player->setPosition(player->desiredPosition);
}

void HelloWorld::mountSuperBoard(Sprite& parked) {
    auto board = Sprite::fromFrame("flyingBoard1.png");
    board->setPosition(boardPosition);
    board->setTag(riddenTag);
    board->run(repeatForever(animate(getSuperBoardName())));
    mount(VehicleType::SuperBoard, std::move(board), parked);
    game().playSoundEffect(SoundId::Coin);
}

// Swaps the parked vehicle for a ridden one that is the hero's child. The parked one must leave
// `helpers`, or he could mount it again.
void HelloWorld::mount(VehicleType vehicle, std::shared_ptr<Sprite> ridden, Sprite& parked) {
    parked.removeFromParent();
    others.remove(parked);
    helpers.remove(parked);
    player->getInTheVehicle(vehicle, *player->addChild(std::move(ridden)));
    // Comes last because it chooses its values by the vehicle just entered.
    setPlayerInfo();
}

const char* HelloWorld::getSuperBoardName() const {
    return game().currentTheme >= firstYellowBoardTheme ? "yellowSuperBoard" : "superBoard";
}

// A switch works once per touch. Its latch opens only when the hero touches no switch at all:
// standing on two, he works one in this frame, the other in the next, and then neither until he
// has left both.
void HelloWorld::workSwitches() {
    const Reach reach(*player);
    bool touchedAny = false;
    for (TriggerDoorInfo& door : triggerDoors) {
        if (!reach.touches(*door.trigger)) {
            continue;
        }
        touchedAny = true;
        if (!door.switchLatched) {
            toggle(door, *stageTiles);
            door.switchLatched = true;
            runEffect(EffectType::Twinkle, door.trigger->position());
            game().playSoundEffect(SoundId::DoorSwitch);
            return;
        }
    }
    if (!touchedAny) {
        for (TriggerDoorInfo& door : triggerDoors) {
            door.switchLatched = false;
        }
    }
}

} // namespace quorvane
