/*
 * Alternates drifting with attacking, and lets the boss be hit from eyeOpen until eyeClose.
 * randomAction is the hub: a drift, a laser or a bat wave each arranges the next call to it, by an
 * action or a timer, and the chain ends when it finds no energy left. An attack runs several
 * timelines side by side, one for the eye and others for the beam or the bats, and they are held
 * together only by their durations, so a change to one constant has to be checked against the
 * rest.
 */
#include "combat/bosses/Boss2.h"

#include "combat/Shots.h"

#include <utility>

namespace quorvane {
namespace {

constexpr int beholderEnergy = 2500;
constexpr float driftSecondsPerPoint = 0.01f;
constexpr int attacksPerRound = 3;
constexpr int batAttack = 2;
constexpr int lightZ = 1;

constexpr float stareSeconds = 1;
constexpr float chargeSeconds = 1;
constexpr float beamSeconds = 2;
constexpr float gatherSeconds = 0.2f;
constexpr float particleSeconds = 1;
constexpr int particleRange = 32; // points either way
constexpr float throbSeconds = 0.1f;
constexpr Vec2 gatheringOffset{50, 0};

constexpr float firstBatSeconds = 0.5f;
constexpr float nextBatSeconds = 0.35f;
constexpr float batWaveSeconds = 5;
constexpr float batCheckSeconds = 0.2f;

constexpr int shakeRounds = 2;
// Two rounds of ten steps take 2 seconds, which startLaser relies on to have the eye shut when the
// beam ends.
constexpr float shakeStepSeconds = 0.1f;
/// They add up to nothing.
constexpr std::array<Vec2, 10> shakeOffsets{
    {{0, -1}, {1, 2}, {-2, -1}, {2, 0}, {-2, -1}, {1, 2}, {1, -2}, {0, -1}, {-2, 2}, {1, 0}}};

struct SmallEye {
    const char* picture;
    const char* animation;
    Vec2 position;
};

constexpr std::array<SmallEye, 4> smallEyes{{
    {"eye1_1.png", "eye1", {0, 47}},
    {"eye2_1.png", "eye2", {17, 62}},
    {"eye3_1.png", "eye3", {38, 52}},
    {"eye4_1.png", "eye4", {50, 38}},
}};

/// Tougher and poorer than a wild bat.
std::shared_ptr<Droppable> createMinion() {
    return Droppable::createEnemy("bat1.png", EntityKind::Bat, /*energy=*/50, /*speed=*/40, /*coins=*/2,
                                  /*fiveCoinPercent=*/20, MoveType::StandStill, MoveType::FlyToTarget,
                                  /*sightRange=*/230);
}

/// The beam and the ball that it springs from.
std::shared_ptr<Droppable> createLight(std::string_view picture) {
    auto light = Droppable::createEnemy(picture, EntityKind::Wolf, /*energy=*/100000, /*speed=*/0, /*coins=*/30,
                                        /*fiveCoinPercent=*/30, MoveType::None, MoveType::None, /*sightRange=*/10);
    light->unhittable = true;
    return light;
}

} // namespace

Boss2::Boss2() : Boss("beholder1.png", EntityKind::LizardMan, beholderEnergy, hallArena, "greenBall.png") {}

void Boss2::initBoss(EntityList<Droppable>& enemies, EntityList<Droppable>& flyers, SpriteBatch& entityBatch,
                     Droppable& player) {
    joinStage(enemies, entityBatch, player);
    flyerList = &flyers;
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        eyes[i] = addChildAt(Sprite::fromFrame(smallEyes[i].picture), smallEyes[i].position, -1);
        eyes[i]->run(repeatForever(animate(smallEyes[i].animation)));
    }
    schedule<&Boss2::batCheck>(batCheckSeconds);
}

void Boss2::randomAction() {
    // Returning without queuing anything is what stops the chain after death.
    if (energy <= 0) {
        return;
    }
    bossFixFlip();
    attackTurn = !attackTurn;
    if (!attackTurn) {
        run(sequence(getRandomMove(), step(&Boss2::bossActionDone), step(&Boss2::bossFixFlip), rest(),
                     step(&Boss2::doRandomAction)));
        return;
    }
    // Runs 1, 2, 0, 1, 2 and so on from its start at 0, so the second attack brings the first
    // bats, with two lasers between one wave and the next.
    attackCounter = (attackCounter + 1) % attacksPerRound;
    if (attackCounter == batAttack) {
        startBatWave();
    } else {
        startLaser();
    }
}

Action Boss2::getRandomMove() const {
    return flightTo(getRandomPos(), driftSecondsPerPoint);
}

void Boss2::startLaser() {
    // Counted from the start of the attack, the particles and the ball begin after 1 second, the
    // beam fires at 2, and at 4 it is taken away and the next action begins. Gathering repeats
    // without end, so laserFire has to stop it.
    schedule<&Boss2::laserGather>(gatherSeconds, forever, stareSeconds);
    run(sequence(delay(stareSeconds), step(&Boss2::laserReady), delay(chargeSeconds), step(&Boss2::laserFire),
                 delay(beamSeconds), step(&Boss2::laserDone)));
    run(sequence(glareAfter(stareSeconds + chargeSeconds), delay(beamSeconds), step(&Boss2::doRandomAction)));
}

Vec2 Boss2::gatheringPoint() const {
    return position() + ahead(*this, gatheringOffset);
}

void Boss2::laserReady() {
    if (!chargeBall) {
        // The ball is a child of the batch and not of the boss, so it keeps its place while the
        // boss shakes.
        chargeBall = batch->addChildAt(createLight("bigLaserBall.png"), gatheringPoint(), lightZ);
        chargeBall->setScale(0.5f);
        chargeBall->run(scaleTo(chargeSeconds, 0.8f));
    }
}

void Boss2::laserGather() {
    Sprite* particle = batch->addChild(Sprite::fromFrame("bigLaserBall.png"), lightZ);
    particle->setScale(static_cast<float>(randomBelow(4)) * 0.1f + 0.1f);
    // Gives -31 to 32 points, so the particles start on both sides of the point they fly to.
    const int dx = particleRange - randomBelow(2 * particleRange);
    const int dy = particleRange - randomBelow(2 * particleRange);
    particle->setPosition(gatheringPoint() + Vec2{static_cast<float>(dx), static_cast<float>(dy)});
    particle->run(thenRemove(moveTo(particleSeconds, gatheringPoint())));
    laserParticles.add(*particle);
}

void Boss2::laserFire() {
    unschedule<&Boss2::laserGather>();
    while (!laserParticles.empty()) {
        laserParticles.back().removeFromParent();
        laserParticles.remove(laserParticles.back());
    }
    if (chargeBall) {
        // Growth towards 0.8 may still be running, and it would fight the throbbing over the same
        // scale.
        chargeBall->stopAllActions();
        chargeBall->setScale(1);
        chargeBall->run(repeatForever(sequence(scaleTo(throbSeconds, 0.9f), scaleTo(throbSeconds, 1))));
    }
    const auto length = static_cast<float>(arenaWidth);
    beam = &addHazard(createLight("bigLaser.png"), gatheringPoint());
    // Pins the near end of the beam to the ball: the right edge when it shoots left, the left edge
    // when it shoots right. The throbbing changes the height alone and passes the same length each
    // time to keep the reach.
    beam->setAnchor({facingLeft ? 1.0f : 0.0f, 0.5f});
    beam->setScale(length, 0.7f);
    beam->run(repeatForever(sequence(scaleTo(throbSeconds, length, 0.8f), scaleTo(throbSeconds, length, 0.6f))));
}

void Boss2::laserDone() {
    for (Handle<Droppable>* light : {&chargeBall, &beam}) {
        if (Droppable* shown = std::exchange(*light, nullptr)) {
            shown->removeFromParent();
            enemyList->remove(*shown);
        }
    }
}

void Boss2::startBatWave() {
    // The count is of repeats after the first bat. At 3 the wave has four bats, due at 0.5, 0.85,
    // 1.2 and 1.55 seconds, and the increment then makes the next wave five.
    schedule<&Boss2::createBat>(nextBatSeconds, batWaveSize++, firstBatSeconds);
    run(glareAfter(stareSeconds));
    scheduleOnce<&Boss2::randomAction>(batWaveSeconds);
}

void Boss2::createBat() {
    const Vec2 place = getRandomPos();
    showBlast(*batch, place, lightZ);
    Droppable& bat = addHazard(createMinion(), place);
    bat.setTarget(hero);
    bat.animState = AnimState::Airborne;
    bat.runAnimation("bat", true);
    bats.add(bat);
    flyerList->add(bat);
}

void Boss2::batCheck() {
    for (const Droppable& enemy : *enemyList) {
        if (enemy.energy <= 0) {
            bats.remove(enemy);
            enemyList->remove(enemy);
            // Removing an entry upsets the loop over the same list, so one call takes out one
            // enemy at most. Others that died meanwhile wait for the next checks, 0.2 seconds
            // apart.
            return;
        }
    }
}

Action Boss2::glareAfter(float seconds) {
    // The sequence ends when the shaking starts, not when the eye shuts, because shakeAndClose
    // runs an action of its own. A caller that must wait for the shut eye adds those 2 seconds
    // itself. In a bat wave the eye widens at 1 second and shuts at 3, well before the next action
    // at 5.
    return sequence(step(&Boss2::eyeOpen), delay(seconds), step(&Boss2::eyeOpenWide), step(&Boss2::shakeAndClose));
}

void Boss2::eyeOpen() {
    runAnimation("beholderOpen", false);
    unhittable = false;
}

void Boss2::eyeOpenWide() {
    showFrame("beholderWideOpen.png");
}

void Boss2::shakeAndClose() {
    std::vector<Action> steps;
    for (int round = 0; round < shakeRounds; ++round) {
        for (const Vec2 offset : shakeOffsets) {
            steps.push_back(moveBy(shakeStepSeconds, offset));
        }
    }
    steps.push_back(step(&Boss2::eyeClose));
    run(sequence(std::move(steps)));
}

void Boss2::eyeClose() {
    runAnimation("beholderClose", false);
    unhittable = true;
}

} // namespace quorvane
