/*
 * Ends a stage at its exit door. Once the hero has the key and touches the door, checkForDoor
 * stops the world's updates, records the clear and schedules the result popup for two seconds
 * later. Only then does showSuccessLayer compare starCount with the saved best, so the clear is on
 * record before the stars are.
 */
#include "combat/AchievementCounters.h"
#include "core/Achievements.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/StageClearLayer.h"
#include "world/HelloWorld.h"
#include "world/LineOverlay.h"

namespace quorvane {
namespace {

constexpr float resultDelaySeconds = 2;

} // namespace

void HelloWorld::checkForDoor() {
    if (!hasKey || !exitDoor || !exitDoor->boundingBox().intersects(player->collisionBoundingBox())) {
        return;
    }
    freezeAtDoor();
    saved::recordStageCleared(game().currentTheme, game().currentStage);
    if (!bulletWasted) {
        bumpAchievement(AchievementId::BulletKeeper);
    }
    game().saveCoin();
    scheduleOnce<&HelloWorld::showSuccessLayer>(resultDelaySeconds);
}

void HelloWorld::freezeAtDoor() {
    unschedule<&HelloWorld::gravityUpdate>();
    unschedule<&HelloWorld::gravityUpdateForCoins>();
    unschedule<&HelloWorld::gravityUpdateForEnemies>();
    unschedule<&HelloWorld::gravityUpdateForOthers>();
    unschedule<&HelloWorld::gravityUpdateForFlyingOrSwimingEnemies>();
    unschedule<&HelloWorld::bunnyMonitoring>();
    unschedule<&HelloWorld::enemyFireLoop>();
    // gravityUpdate, which calls checkForDoor, still finishes its frame after this; the flag makes
    // moveHero skip the fall check and the collisions.
    stageOver = true;
    lineOverlay->clear();
    exitDoor->run(sequence(animate("doorOpen"), call([this] { gameClearAnimationDone(); })));
    player->holdPose();
}

void HelloWorld::showSuccessLayer() {
    game().stageRunning = false;
    logInfo("star count: %d", starCount);
    // An equal count is no record, so the bonus for a full set of stars is given only when the
    // saved best was below it.
    const bool newRecord = starCount > saved::bestStars(game().currentTheme, game().currentStage);
    if (newRecord) {
        saved::recordStars(game().currentTheme, game().currentStage, starCount);
        logInfo("star count: %d", starCount);
    } else {
        logInfo("starCount <= priviousStar: %d", starCount);
    }
    showStageClearLayer(newRecord && starCount == starsPerStage);
    // Last, so that the record and the gem that it earned are saved together.
    game().flush();
}

void HelloWorld::showStageClearLayer(bool bonus) {
    const auto popup = StageClearLayer::create();
    popup->setPosition({0, 30});
    if (bonus) {
        popup->addBonusGem();
    }
    game().pushLayer(game().getHudLayer(), popup);
    popup->showResult(starCount);
}

} // namespace quorvane
