/*
 * Handles the social buttons and the reports that answer them. A request locks the title, spins
 * the sandglass and stops the prompt's blinking. The friends and messages reports that succeed
 * stop the spinning and start the blinking again. The error reports log their code and message,
 * and most also show the message to the player.
 */
#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "frontend/dormant/LoginNotice.h"
#include "platform/Platform.h"
#include "ui/Effects.h"

namespace quorvane {

void TitleScene::showInvite() {
    if (refuseWithoutLogin(*this)) {
        return;
    }
    game().disableLayer(this);
    // The sandglass is dereferenced here, so it must be on screen before this is called.
    startSpinning(*sandglass);
    // The prompt stays shown or hidden, whichever it was at that moment, until startBlinking runs
    // again.
    unschedule<&TitleScene::blinkLabel>();
}

void TitleScene::showMessageBox() {
    showInvite();
}

void TitleScene::showRank() {
    game().playSelectSound();
}

void TitleScene::showFreeFlag() {
    game().showAdColonyVideo();
}

void TitleScene::closePopup() {
    logInfo("Title Scene::closePopup");
    game().popLayer(openPopup);
}

// The reports for loaded friends and messages end here too, so the waiting state is undone in one
// place.
void TitleScene::onFriendsComplete() {
    stopSpinning(*sandglass);
    startBlinking();
}

void TitleScene::onLoadGameFriendsComplete() {
    logInfo("onLoadGameFriendsComplete");
    onFriendsComplete();
}

void TitleScene::onLoadGameMessagesComplete() {
    logInfo("onLoadGameMessagesComplete");
    onFriendsComplete();
}

void TitleScene::onDeleteUserInfoComplete() {
    platform().activity.showMessageBox("onDeleteUserInfoComplete", "");
}

void TitleScene::onFriendsErrorComplete(const char* code, const char* message) {
    platform().activity.showMessageBox(message, "onFriendsErrorComplete");
    logInfo("onFriendsErrorComplete : %s, %s", code, message);
}

void TitleScene::onLoadGameFriendsErrorComplete(const char* code, const char* message) {
    // Undoes the disableLayer call made in showInvite.
    game().enableLayer(this);
    logInfo("onLoadGameFriendsErrorComplete : %s, %s", code, message);
}

void TitleScene::onLoadGameMessagesErrorComplete(const char* code, const char* message) {
    platform().activity.showMessageBox(message, "onLoadGameMessagesErrorComplete");
    logInfo("onLoadGameMessagesErrorComplete : %s, %s", code, message);
}

void TitleScene::onDeleteUserInfoErrorComplete(const char* code, const char* message) {
    platform().activity.showMessageBox(message, "onDeleteUserInfoErrorComplete");
    logInfo("onDeleteUserInfoErrorComplete : %s, %s", code, message);
}

} // namespace quorvane
