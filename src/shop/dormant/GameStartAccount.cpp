/*
 * Takes the answers to account requests for the screen before a stage. Success and failure alike
 * go through stopWaiting, which hides the spinner and makes the layer usable again. A spent flag
 * then flies across the screen before the stage starts, while a failure gives back the start
 * button and shows a message.
 */
#include "shop/dormant/GameStartLayer.h"

#include "core/GameManager.h"
#include "core/Saturate.h"
#include "shop/dormant/FlagShopLayer.h"
#include "ui/Effects.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {

void GameStartLayer::stopWaiting() {
    stopSpinning(*spinner);
    game().enableLayer(this);
}

void GameStartLayer::onUseHeartComplete() {
    logInfo("onUseHeartComplete");
    stopWaiting();
    armCostumeBonus();
    game().flags = saturatingSum(game().flags, 1); // Held negated, so this spends one.
    // startGameDone is the last step of the sequence, so the stage opens once the 0.8 second
    // flight has ended.
    addChildAt(Sprite::fromFile("flag.png"), {winSize.width / 2 - 140, winSize.height - 38})
        ->run(sequence(easeOut(moveTo(0.8f, fromCentre(150, -165)), 10), call([this] { startGameDone(); })));
}

// Shares the recovery of a failed load, and adds its own log line to tell the two apart.
void GameStartLayer::onUseHeartErrorComplete(const char* code, const char* message) {
    onLoadGameUserInfoErrorComplete(code, message);
    logInfo("onUseHeartErrorComplete : %s, %s", code, message);
}

void GameStartLayer::onLoadGameUserInfoComplete() {
    stopWaiting();
    logInfo("onLoadGameUserInfoComplete");
}

void GameStartLayer::onLoadGameUserInfoErrorComplete(const char* /*code*/, const char* /*message*/) {
    stopWaiting();
    startButton->setEnabled(true);
    MyMessageBox::sharedMessageBox()->showDialog(*this, "네트워크 연결에 실패했습니다.");
}

void GameStartLayer::confirmBuyingFlags(Node& caller) {
    if (wasConfirmed(caller)) {
        game().pushLayer(this, FlagShopLayer::create());
    }
}

} // namespace quorvane
