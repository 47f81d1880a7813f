#pragma once

#include "combat/bosses/Boss.h"

namespace quorvane {

/// Hoplin, the rabbit in the flying machine. He has two ways of moving and three of firing carrots, and picks among
/// them at random, never the same twice running.
class Boss3 : public Boss {
public:
    Boss3();

    void initBoss(EntityList<Droppable>& enemies, EntityList<Droppable>& others, SpriteBatch& entityBatch,
                  Droppable& player);
    Vec2 getRandomPos() const;
    void randomAction();

    // Places for a pose before and after firing; he has none.
    void fireReady() {}
    void fireDone() {}
    void bossActionDone() {}

private:
    enum class Tactic { Wander, Chase, Volley, Spin, Rain };

    void bossFixFlip() { faceHero(); }
    void restThenChoose();

    void startWander();
    void startChase();
    /// False, with the rest begun, when all the legs are flown.
    bool beginLeg();
    Action flyTo(Vec2 goal) const;
    Action getRandomMove() const { return flyTo(getRandomPos()); }
    void moveRandom();
    void moveFollow();

    void startVolley();
    void startSpin();
    void startRain();
    void fireMissile();
    void fireRotate();
    void fireDrop();
    Droppable& fireCarrot(int carrotHeading, float carrotSpeed);
    static void meteoMoveDone(EntityList<Droppable>& enemies, SpriteBatch& batch, Node& carrot);

    Tactic lastAction = Tactic::Wander;
    EntityList<Droppable>* otherList = nullptr;
    int legTarget = 0;
    int legCount = 0;
    /// In degrees, clockwise.
    int spinTotal = 0;
    int spinAngle = 0;
    int shotTarget = 0;
    int shotCount = 0;
};

} // namespace quorvane
