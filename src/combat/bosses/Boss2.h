#pragma once

#include "combat/bosses/Boss.h"

#include <array>

namespace quorvane {

/// The beholder. It drifts from place to place with its eye shut, and can be hurt only while it opens the eye to
/// attack: with a beam, or every third time with a wave of bats, each wave larger than the last.
class Boss2 : public Boss {
public:
    Boss2();

    void initBoss(EntityList<Droppable>& enemies, EntityList<Droppable>& flyers, SpriteBatch& entityBatch,
                  Droppable& player);
    Vec2 getRandomPos() const { return randomPlaceFor(size()); }
    void randomAction();

    /// Goes on once the bats are gone. Nothing schedules it (../dormant/CombatLeftovers.cpp).
    void checkAllBatCleared();

private:
    void doRandomAction() { randomAction(); }
    Action getRandomMove() const;
    void bossFixFlip() { faceHero(); }
    void bossActionDone() {}

    void startLaser();
    Vec2 gatheringPoint() const;
    void laserReady();
    void laserGather();
    void laserFire();
    void laserDone();

    void startBatWave();
    void createBat();
    void batCheck();

    /// Opens the eye, glares after that long, and shuts it again when the shaking is over.
    Action glareAfter(float seconds);
    void eyeOpen();
    void eyeOpenWide();
    void shakeAndClose();
    void eyeClose();

    bool attackTurn = false;
    int attackCounter = 0;
    /// The next wave has one bat more than this.
    int batWaveSize = 3;
    std::array<Sprite*, 4> eyes{};
    Handle<Droppable> chargeBall;
    Handle<Droppable> beam;
    EntityList<Droppable> bats;
    EntityList<Sprite> laserParticles;
    EntityList<Droppable>* flyerList = nullptr;
};

} // namespace quorvane
