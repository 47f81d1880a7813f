#pragma once

#include "combat/bosses/Boss.h"

namespace quorvane {

/// The ogre. It leaps from slot to slot of its arena and attacks after each leap: from a ledge it throws three balls,
/// and on the floor it rushes from end to end.
class Boss1 : public Boss {
public:
    Boss1();

    void initBoss(EntityList<Droppable>& enemies, SpriteBatch& entityBatch, Droppable& player);
    /// Even slots are on the left and odd ones on the right: 0 and 1 on the floor, 2 to 7 on ever higher ledges.
    Vec2 getPos(int slot) const;

private:
    void randomAction();
    Action leap();
    Action throwBalls();
    Action rush();
    Action getRandomMove();
    void runBossThrowAni();
    void raiseDust();
    void turnDust();
    void bossFixFlip();
    void bossActionDone();
    bool isOnRightHalf() const;

    int currentSlot = 1;
    bool attackTurn = false;
    Handle<Sprite> dust;
};

} // namespace quorvane
