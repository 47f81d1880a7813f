/*
 * Keeps the balance bar current by comparing balances on each tick, redrawing the labels when they
 * differ and showing "MAX" once the flags reach their limit.
 */
#include "shop/GoldGemFlag.h"

#include "core/GameManager.h"

namespace quorvane {

void GoldGemFlag::updateTick(float /*dt*/) {
    if (balancesChanged()) {
        logInfo("data diffrent from last. lastGold: %d,current: %d, lastGem: %d, current: %d, lastFlag: %d,current: %d",
                lastCoin, game().getCoin(), lastGem, game().getGem(), lastFlag, game().getFlag());
        updateLabels();
    }
    if (game().getFlag() >= game().maxFlag) {
        updateTimeLabel("MAX");
    }
}

// Moves the button out of place instead of removing it, so childByTag still finds it.
void GoldGemFlag::hideItem(ShopKind kind) {
    if (Node* button = coinButton->parent()->childByTag(static_cast<int>(kind))) {
        button->setPosition({button->position().x, hiddenY});
    }
    updateLabels();
}

} // namespace quorvane
