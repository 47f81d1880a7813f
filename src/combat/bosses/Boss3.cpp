/*
 * Picks one of five tactics at a time and carries it out in small repeated steps. The two moving
 * tactics chain flights through beginLeg, while the three firing ones run on a repeating timer
 * until their count or angle is used up. Whichever it is, the last step calls restThenChoose,
 * which leads back to randomAction after a second. The counters are shared between tactics, which
 * works because each start method resets what it uses and no two tactics overlap.
 */
#include "combat/bosses/Boss3.h"

#include "combat/Shots.h"
#include "core/GameManager.h"

namespace quorvane {
namespace {

constexpr int hoplinEnergy = 5000;
constexpr Size machineSize{64, 64};
// Must equal the number of Tactic values, since a random number below it is cast straight to one.
constexpr int tacticCount = 5;
constexpr float restSeconds = 1;
constexpr float calmSecondsPerPoint = 0.01f;
constexpr float enragedSecondsPerPoint = 0.005f;

constexpr float volleyStepSeconds = 0.3f;
constexpr float volleySpeed = 90; // points a second

constexpr float spinStepSeconds = 0.05f;
constexpr int spinStepDegrees = 14;
constexpr float spinSpeed = 50; // points a second
constexpr int spinTag = 1;

constexpr float rainStepSeconds = 0.2f;
constexpr float fallSeconds = 1.5f;
constexpr int rainDrift = 100; // points to the left, over the whole fall
constexpr float rainSlantDegrees = 110;
constexpr int blastZ = 100;

int randomFromTo(int least, int most) {
    return least + randomBelow(most - least + 1);
}

} // namespace

Boss3::Boss3() : Boss("grandRabbit1.PNG", EntityKind::LizardMan, hoplinEnergy, towerArena, "bigCarrot.png") {
    runAnimation("grandFlyingRabbit", true);
}

void Boss3::initBoss(EntityList<Droppable>& enemies, EntityList<Droppable>& others, SpriteBatch& entityBatch,
                     Droppable& player) {
    joinStage(enemies, entityBatch, player);
    otherList = &others;
}

Vec2 Boss3::getRandomPos() const {
    return randomPlaceFor(machineSize);
}

void Boss3::randomAction() {
    if (energy <= 0) {
        return;
    }
    bossFixFlip();
    // As lastAction begins as Wander, the first tactic after the start is one of the other four.
    const Tactic previous = lastAction;
    while (lastAction == previous) {
        lastAction = static_cast<Tactic>(randomBelow(tacticCount));
    }
    switch (lastAction) {
    case Tactic::Wander: startWander(); break;
    case Tactic::Chase: startChase(); break;
    case Tactic::Volley: startVolley(); break;
    case Tactic::Spin: startSpin(); break;
    case Tactic::Rain: startRain(); break;
    }
}

void Boss3::restThenChoose() {
    scheduleOnce<&Boss3::randomAction>(restSeconds);
}

void Boss3::startWander() {
    logInfo("UFO_MOVE");
    legCount = 0;
    legTarget = randomFromTo(1, 4);
    moveRandom();
}

void Boss3::startChase() {
    logInfo("UFO_FOLLOW");
    legCount = 0;
    legTarget = randomFromTo(3, 5);
    moveFollow();
}

bool Boss3::beginLeg() {
    // Counts before comparing, so a target of 2 lets two legs through and the third call starts
    // the rest.
    if (++legCount > legTarget) {
        restThenChoose();
        return false;
    }
    return true;
}

Action Boss3::flyTo(Vec2 goal) const {
    return flightTo(goal, isEnraged() ? enragedSecondsPerPoint : calmSecondsPerPoint);
}

void Boss3::moveRandom() {
    if (beginLeg()) {
        run(sequence(getRandomMove(), step(&Boss3::moveRandom)));
    }
}

void Boss3::moveFollow() {
    if (beginLeg()) {
        // The hero's position is read once as a leg begins, so the machine flies to where the hero
        // was and corrects its course on the next leg.
        run(sequence(flyTo(hero->position()), step(&Boss3::moveFollow)));
    }
}

void Boss3::startVolley() {
    logInfo("UFO_FIRE_MISSILE");
    shotCount = 0;
    shotTarget = randomFromTo(3, 7);
    fireReady();
    schedule<&Boss3::fireMissile>(volleyStepSeconds);
}

void Boss3::fireMissile() {
    if (++shotCount > shotTarget) {
        restThenChoose();
        unschedule<&Boss3::fireMissile>();
        return;
    }
    const double fromHero = GameManager::getAngle(position(), hero->position());
    // Adding 180 turns the direction from the hero into the one towards him. Headings grow
    // counter-clockwise but rotations clockwise, hence the opposite sign: with fromHero at 90, the
    // carrot gets heading 270 and rotation 90.
    fireCarrot(static_cast<int>(fromHero + 180), volleySpeed).setRotation(static_cast<float>(180 - fromHero));
}

void Boss3::startSpin() {
    logInfo("UFO_FIRE_ROTATE");
    spinTotal = randomFromTo(3 * 360, 4 * 360 - 1);
    spinAngle = headingOf(*this);
    fireReady();
    schedule<&Boss3::fireRotate>(spinStepSeconds);
}

void Boss3::fireRotate() {
    spinAngle += spinStepDegrees;
    // The total covers three to almost four turns and is measured from zero, not from the starting
    // angle. From 0 with a total of 1080, 77 carrots fly, and the 78th step reaches 1092 and ends
    // the spin.
    if (spinAngle > spinTotal) {
        restThenChoose();
        stopAction(spinTag);
        // The spin can stop at any angle, so the machine is set upright again.
        setRotation(0);
        unschedule<&Boss3::fireRotate>();
        return;
    }
    fireCarrot(-spinAngle, spinSpeed);
    run(rotateBy(spinStepSeconds, spinStepDegrees), spinTag);
}

Droppable& Boss3::fireCarrot(int carrotHeading, float carrotSpeed) {
    Droppable& carrot = addHazard(createEnemyShot("smallCarrot.png", carrotHeading, carrotSpeed), position());
    otherList->add(carrot);
    return carrot;
}

void Boss3::startRain() {
    logInfo("UFO_FIRE_DROP");
    shotCount = 0;
    shotTarget = randomFromTo(10, 19);
    // The first carrot falls at once and counts towards the target; the timer brings the rest.
    fireDrop();
    schedule<&Boss3::fireDrop>(rainStepSeconds);
}

void Boss3::fireDrop() {
    if (++shotCount > shotTarget) {
        restThenChoose();
        unschedule<&Boss3::fireDrop>();
        return;
    }
    // Starts reach up to 99 points beyond the right side because a carrot drifts 100 to the left
    // as it falls; otherwise the right end of the floor would stay out of reach.
    const auto x = static_cast<float>(arenaLeft + randomBelow(arenaWidth + rainDrift));
    const Vec2 start{x, static_cast<float>(arenaBottom + arenaHeight)};
    const Vec2 impact{x - rainDrift, static_cast<float>(arenaBottom)};
    Droppable& carrot = addHazard(createEnemyShot("bigCarrot.png", /*heading=*/1, /*speed=*/50), start);
    carrot.setRotation(rainSlantDegrees);
    // Captures the two pointers and not the boss, so a carrot still in the air does not depend on
    // him when it lands.
    carrot.run(sequence(moveTo(fallSeconds, impact), call([enemies = enemyList, batch = batch](Node& node) {
                            meteoMoveDone(*enemies, *batch, node);
                        })));
}

void Boss3::meteoMoveDone(EntityList<Droppable>& enemies, SpriteBatch& batch, Node& carrot) {
    showBlast(batch, carrot.position(), blastZ);
    bossFireDone(enemies, carrot);
}

} // namespace quorvane
