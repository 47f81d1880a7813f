// The hero's death, and his return from it.

#include "combat/AchievementCounters.h"
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"

namespace quorvane {
namespace {

constexpr float continueOfferDelaySeconds = 1.6f;
constexpr float reviveInvisibleSeconds = 3;
constexpr int partialReviveHearts = 2;
constexpr Vec2 reviveHopVelocity{0, 100}; // points a second

Action deathHop() {
    return sequence(easeIn(moveBy(0.25f, {0, 40}), 0.3f), easeOut(moveBy(0.5f, {0, -200}), 0.3f));
}

} // namespace

void HelloWorld::gameOver() {
    breakStarStreak();
    game().saveCoin();
    game().stageRunning = false;
    // Revived there, he would only fall to his death again.
    diedOverPit = isHeroOverPit();
    deathPosition = diedOverPit ? lastSolidGround() : player->position();
    stageOver = true;
    player->run(deathHop());

    // With the boss dead the stage is won already, and its result is the one popup to come.
    if (!isBossDead()) {
        game().playMusic(MusicId::GameOver);
        run(sequence(delay(continueOfferDelaySeconds), call([this] { showGameOverLayer(); })));
    }
}

void HelloWorld::showGameOverLayer() {
    game().getHudLayer()->showGameContinueLayer();
}

void HelloWorld::revive(bool full) {
    player->setPosition(deathPosition);
    player->desiredPosition = deathPosition;
    player->velocity = reviveHopVelocity;
    onewayCancelY = 0; // His last ground may be the plank that he dropped through.
    if (diedOverPit) {
        recallClouds();
    }

    stageOver = false;
    hurtCooldown = -1;
    game().stageRunning = true;
    game().getHudLayer()->enableButtons(true);
    startInvisibility(reviveInvisibleSeconds);
    setHearts(full ? player->maxEnergy : partialReviveHearts);
    game().playSoundEffect(SoundId::Medicine);
    game().playMusic(MusicId::Stage);
}

} // namespace quorvane
