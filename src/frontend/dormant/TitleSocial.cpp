#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "frontend/dormant/AccountNotices.h"
#include "platform/Platform.h"
#include "ui/Effects.h"

namespace quorvane {

namespace {

void showError(const char* report, const char* code, const char* message) {
    platform().activity.showMessageBox(message, report);
    logAccountError(report, code, message);
}

} // namespace

void TitleScene::showInvite() {
    if (refuseWithoutLogin(*this)) {
        return;
    }
    game().disableLayer(this);
    startSpinning(*sandglass);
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
    showError("onFriendsErrorComplete", code, message);
}

void TitleScene::onLoadGameFriendsErrorComplete(const char* code, const char* message) {
    game().enableLayer(this);
    logAccountError("onLoadGameFriendsErrorComplete", code, message);
}

void TitleScene::onLoadGameMessagesErrorComplete(const char* code, const char* message) {
    showError("onLoadGameMessagesErrorComplete", code, message);
}

void TitleScene::onDeleteUserInfoErrorComplete(const char* code, const char* message) {
    showError("onDeleteUserInfoErrorComplete", code, message);
}

} // namespace quorvane
