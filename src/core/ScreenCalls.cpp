// What the core tells the screens. Any of them may be gone by the time it does.

#include "core/GameManager.h"

#include "frontend/TitleScene.h"
#include "shop/GoldGemFlag.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/GameContinueLayer.h"
#include "world/HelloWorld.h"

namespace quorvane {

void GameManager::showCoinsOnHud() {
    if (hudLayer && stageRunning) {
        hudLayer->updateCoin(getCoin());
    }
}

void GameManager::resizeHudButtons(float size) {
    // setButtonSize saves the size whether or not a HUD is there to take it, so nothing is lost
    // when this does nothing.
    if (hudLayer && stageRunning) {
        hudLayer->setButtonSize(size);
    }
}

void GameManager::pauseFromGamepad() {
    // Needs only the HUD, not a running stage as the two calls above do.
    if (hudLayer) {
        hudLayer->showPauseLayerInASecond();
    }
}

void GameManager::onVideoDone() {
    switch (videoRewardKind) {
    case VideoRewardKind::Gem: rewardGem(); break;
    case VideoRewardKind::Heart: rewardHeart(); break;
    case VideoRewardKind::Revive: rewardRevive(); break;
    }
}

void GameManager::rewardGem() {
    addGem(1);
    // getTitleLayer does more than look up the layer: it also runs checkAttendance.
    getTitleLayer()->balanceBar->updateLabels();
}

void GameManager::rewardHeart() {
    // The video may end after the stage has; the heart is then dropped, not kept for later.
    if (!hudLayer || !currentStageLayer || currentStageLayer->stageOver) {
        return;
    }
    currentStageLayer->setHearts(currentStageLayer->player->energy + 1);
    playSoundEffect(SoundId::Medicine);
}

void GameManager::rewardRevive() {
    if (gameContinueLayer) {
        gameContinueLayer->reviveByVideo();
    }
}

} // namespace quorvane
