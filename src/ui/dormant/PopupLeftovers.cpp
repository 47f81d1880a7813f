/*
 * Adds shorter ways to open and close popups, along with actions of the pause, game-over and
 * stage-clear popups that lay another screen on top, slide the buttons in or leave the stage.
 */
#include "core/GameManager.h"
#include "shop/ShopLayer.h"
#include "ui/Effects.h"
#include "ui/dormant/OptionLayer.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/Exits.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/popups/PauseLayer.h"
#include "ui/popups/StageClearLayer.h"

namespace quorvane {

void GameManager::pushLayerWithoutDisable(Node* parent, std::shared_ptr<Node> popup) {
    // The parent keeps its touch and menus, but the backdrop is still added.
    animateFadeIn(std::move(popup), parent);
}

void GameManager::popLayerWithoutAnimation(Node* popup) {
    // Goes straight to the last step of a normal close, which also switches the parent on.
    animationFadeOutDone(popup);
}

void PauseLayer::showOption() {
    // The pause menus stay off until OptionLayer::goBack switches them on again.
    enableLayerAndMenus(false);
    addChild(game().getOptionLayer());
}

void PauseLayer::showShop() {
    enableLayerAndMenus(false);
    addChild(game().getShopLayer());
}

void PauseLayer::quit() {
    releaseStage();
    // Leaves only the bottom scene: at a depth of 3, two are popped.
    scenes().pop(scenes().depth() - 1);
    game().setPage(PAGE_TITLE);
    detach();
}

void GameOverLayer::runOpenAnimation() {
    slideInByTurns(*background, menus, std::bind_front(&GameOverLayer::runButtonAnimation, this));
}

void GameOverLayer::runButtonAnimation(Node& node, float delaySeconds) {
    slideIn(node, -background->size().width / 2, delaySeconds);
}

void StageClearLayer::messageBoxClosed(Node& /*caller*/) {
    removeFromParent();
    leaveForStageList();
}

void StageClearLayer::quit() {
    messageBoxClosed(*this);
    game().showInterstitial();
}

} // namespace quorvane
