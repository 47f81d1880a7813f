/*
 * Drives how an entity looks while it walks, stands, jumps, fires or blinks. An entity with a body
 * is drawn in two parts: its own sprite plays the legs or the jump, and the body child above plays
 * the standing and firing loops. Walking begins by going through stopAnimationAndStand, which
 * clears old actions and the rotation, while a jump replaces just the tagged frame animation. When
 * the entity rides a walker, the walker is told to start or stop as well.
 */
#include "core/GameManager.h"
#include "world/Droppable.h"
#include "world/Walker.h"

namespace quorvane {
namespace {

// Actions of the hero's body.
constexpr int bobTag = 1;
constexpr int standingLoopTag = 2;

constexpr float blinkSeconds = 0.6f;
constexpr float blinkStepSeconds = 0.1f;
constexpr float somersaultSeconds = 0.5f;
constexpr float rollSeconds = 1;

constexpr Color hurtTint{255, 115, 115};
constexpr Vec2 bodyOverLegs{8, 0};

/// An empty name leaves the picture as it is.
struct Poses {
    std::string_view walk = {};
    std::string_view standFrame = {};
    std::string_view jumpFrame = {};
};

// Kinds that are not listed get three empty names, so a change of state keeps their frame, though
// stopAnimationAndStand still ends their actions.
constexpr Poses posesOf(EntityKind kind) {
    switch (kind) {
    case EntityKind::LizardMan: return {"lizardMan", "lizardStand.png", "lizardStand.png"};
    case EntityKind::ArmorLizardMan: return {"armorLizardMan"};
    case EntityKind::Snail: return {"snail"};
    case EntityKind::Snake: return {"snake", "snakeStand.png"};
    case EntityKind::Wolf: return {"wolf"};
    case EntityKind::NinjaDog: return {"ninjaDog"};
    case EntityKind::Dog: return {"dogWalk"};
    case EntityKind::LizardGun: return {"lizardGun"};
    case EntityKind::ArmorLizardGun: return {"armorLizardGun"};
    case EntityKind::IronWolf: return {"ironWolf"};
    case EntityKind::FastIronWolf: return {"fastIronWolf"};
    default: return {};
    }
}

/// These keep beating their wings or fins through a turn.
bool fliesOrSwims(EntityKind kind) {
    switch (kind) {
    case EntityKind::Bat:
    case EntityKind::Battery:
    case EntityKind::FlyingRabbit:
    case EntityKind::Pigeon:
    case EntityKind::Dugong:
    case EntityKind::Piranha:
    case EntityKind::LightFish: return true;
    default: return false;
    }
}

} // namespace

void Droppable::setFlippedX(bool flip) {
    Sprite::setFlippedX(flip);
    if (body) {
        body->setPosition(bodyOffset());
    }
    facingLeft = flip;
    // Turning restarts the walk, and that stops every action on the entity and resets its
    // rotation. A somersault under way would be cut short, and a flyer or swimmer would lose its
    // loop, so both are left out.
    if (!doubleJumped && !fliesOrSwims(kind)) {
        startWalkingAnimation();
    }
}

void Droppable::runAnimation(std::string_view name, bool loop) {
    // Only the earlier frame animation is stopped; actions run without this tag, such as a
    // somersault, carry on.
    stopAction(animationTag);
    run(loop ? repeatForever(animate(name)) : animate(name), animationTag);
}

void Droppable::startWalkingAnimation() {
    // Ends the previous bob too, through restBody, so repeated calls do not pile up bobs on the
    // body.
    stopAnimationAndStand();
    animState = AnimState::Walking;
    // A rider's own legs do not walk: the walker moves instead, and the rider keeps the standing
    // pose set just above.
    if (Walker* rig = riddenWalker()) {
        rig->startWalking();
    } else if (body) {
        runAnimation(costumeArt(PlayerAnimation::Leg), true);
        // One point up for 0.14 s, then down for 0.07 s. The moves are relative, so a bob stopped
        // halfway leaves the body a point too high until restBody puts it back.
        body->run(repeatForever(sequence(moveBy(0, {0, 1}), delay(0.14f), moveBy(0, {0, -1}), delay(0.07f))), bobTag);
    } else if (kind == EntityKind::RollingSnail) {
        run(repeatForever(turnForward(rollSeconds)));
    } else if (!posesOf(kind).walk.empty()) {
        runAnimation(posesOf(kind).walk, true);
    }
}

void Droppable::stopAnimationAndStand() {
    animState = AnimState::Standing;
    stopAllActions();
    // A somersault or roll that was stopped midway would otherwise leave the entity tilted.
    setRotation(0);
    if (body) {
        showFrame(costumeArt(PlayerAnimation::FirstFrame));
        restBody();
        startStandingLoop();
    } else if (!posesOf(kind).standFrame.empty()) {
        showFrame(posesOf(kind).standFrame);
    }
    if (Walker* rig = riddenWalker()) {
        rig->stopWalking();
    }
}

void Droppable::jumpAnimation() {
    animState = AnimState::Airborne;
    if (body) {
        runAnimation(costumeArt(PlayerAnimation::Jump), false);
        restBody();
        game().playSoundEffect(SoundId::Jump);
    } else if (!posesOf(kind).jumpFrame.empty()) {
        showFrame(posesOf(kind).jumpFrame);
    }
    if (Walker* rig = riddenWalker()) {
        rig->stopWalking();
    }
}

void Droppable::tumbleAnimation() {
    animState = AnimState::Airborne;
    if (body) {
        runAnimation(costumeArt(PlayerAnimation::Jump), false);
        restBody();
        // Turns the entity itself, so the body child goes round with the legs.
        run(turnForward(somersaultSeconds));
        game().playSoundEffect(SoundId::Spring);
    }
}

Action Droppable::turnForward(float seconds) const {
    // A full turn ends at the angle it began with, so the rolling snail can repeat it without a
    // jump. The sign follows the side the entity faces.
    return rotateBy(seconds, facingLeft ? -360 : 360);
}

// The hero's body

void Droppable::setBody() {
    // Makes a second call replace the body instead of adding another.
    if (body) {
        body->removeFromParent();
    }
    if (kind == EntityKind::Hero) {
        bodyOffsetRight = bodyOverLegs;
        bodyOffsetLeft = bodyOverLegs;
    }
    body = addChildAt(Sprite::fromFrame("pimoStand1.png"), bodyOffsetRight, -1);
    body->setAnchor({0.5f, 0});
    logInfo("animation: %s", costumeArt(PlayerAnimation::Stand));
    startStandingLoop();
}

void Droppable::runFireAnimation() {
    if (body) {
        body->setPosition(bodyOffset());
        // Runs without a tag, so neither restBody nor startStandingLoop cuts the shot's animation
        // short.
        body->run(animate(costumeArt(PlayerAnimation::Fire)));
    }
}

// Freezes both parts on their current frames. Needs an entity that has a body, as the pointer is
// used unchecked.
void Droppable::holdPose() {
    stopAllActions();
    body->stopAllActions();
}

const char* Droppable::costumeArt(PlayerAnimation animation) const {
    return game().getPlayerInfoName(costume, animation);
}

void Droppable::restBody() {
    body->stopAction(bobTag);
    body->setPosition(bodyOffset());
}

void Droppable::startStandingLoop() {
    body->stopAction(standingLoopTag);
    body->run(repeatForever(animate(costumeArt(PlayerAnimation::Stand))), standingLoopTag);
}

// The hit blink

void Droppable::blinkForAWhile() {
    // Being hit again during a blink starts the countdown afresh.
    blinkTime = blinkSeconds;
    schedule<&Droppable::blinking>(blinkStepSeconds);
}

void Droppable::blinking(float dt) {
    setColor(nextBlinkColor());
    blinkTime -= dt;
    if (blinkTime < 0) {
        unschedule<&Droppable::blinking>();
        setColor(white);
    }
}

Color Droppable::nextBlinkColor() const {
    // Green tells the two colours apart, 255 against 115; red is 255 in both. Any other tint turns
    // to hurtTint first.
    return color().g == hurtTint.g ? white : hurtTint;
}

} // namespace quorvane
