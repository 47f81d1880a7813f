/*
 * Adds the notification, logout and account removal controls to the settings screen and handles
 * their outcome. Both questions follow one path: check the login, ask yes or no, give the screen
 * back, and act only on a yes. Acting clears saved flags, while the wider wipe in forgetAccount
 * waits for a completion report. The error reports show a message and wipe nothing.
 */
#include "frontend/MainSettingLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "engine/services/Store.h"
#include "frontend/dormant/LoginNotice.h"
#include "platform/Platform.h"
#include "ui/widgets/MenuItemMyCheckBox.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {
namespace {

// Shared by the logout and unregister reports. The cleared agreement is flushed before the game
// object is reset.
void forgetAccount() {
    game().deleteBannedList();
    game().deleteInvitedList();
    store().setBool(saved::allAgreed, false);
    store().flush();
    game().reset();
}

// Tells the player in Korean, whatever the language setting, to check the network because leaving
// could not be completed.
void showSignoutError() {
    platform().activity.showMessageBox("네트워크 상태를 확인하세요.", "탈퇴를 완료하지 못했습니다.");
}

} // namespace

void MainSettingLayer::buildAccountItems() {
    // Places an item relative to the window's centre and collects it in accountItems. It does not
    // add the item to the layer.
    const auto keep = [this](std::shared_ptr<MenuItem> item, Vec2 offset) {
        item->setPosition(winSize.centre() + offset);
        accountItems.push_back(std::move(item));
    };
    keep(makeCheckBox(&MainSettingLayer::notificationCheckChanged, game().getNotificationOn()), {-190, 54});
    keep(MenuItem::create("kakaoLogoutButton.png", [this](Node&) { askLogout(); }), {-145, -195});
    keep(MenuItem::create("signoutButton.png", [this](Node&) { askSignout(); }), {340, -45});
}

void MainSettingLayer::notificationCheckChanged(const MenuItemMyCheckBox& sender) {
    // The setter is called only on a real change, so a repeated report of the same state does
    // nothing.
    if (sender.checked != game().getNotificationOn()) {
        game().setNotificationOn(sender.checked);
    }
}

void MainSettingLayer::askLogout() {
    // The login notice has already been shown when this is true, so no question follows it.
    if (refuseWithoutLogin(*this)) {
        return;
    }
    MyMessageBox::sharedMessageBox()->showDialogCry(
        *this, [this](Node&) { logoutMessageBoxClosed(); }, koreanOrEnglish("로그아웃 하시겠습니까?", "Logout?"),
        koreanOrEnglish("예", "Yes"), koreanOrEnglish("아니오", "No"));
}

void MainSettingLayer::logoutMessageBoxClosed() {
    // Comes before the answer is read, so that a no also gives the player the controls back.
    enableLayerAndMenus(true);
    if (wasConfirmed(*this)) {
        logout();
    }
}

void MainSettingLayer::logout() {
    // Signing out uses this too. The three flags are cleared together and written with a single
    // flush.
    for (const char* key : {saved::convertedToUserDefault, saved::isLogin, saved::allAgreed}) {
        store().setBool(key, false);
    }
    store().flush();
}

void MainSettingLayer::askSignout() {
    if (refuseWithoutLogin(*this)) {
        return;
    }
    logInfo("ID: %s", game().userId.c_str());
    MyMessageBox::sharedMessageBox()->showDialogCry(
        *this, [this](Node&) { signoutMessageBoxClosed(); },
        koreanOrEnglish("모든 게임 데이터가 삭제됩니다. 정말 탈퇴하시겠습니까?", "All data will be lost. Continue?"),
        koreanOrEnglish("예", "YES"), koreanOrEnglish("아니오", "NO"));
}

void MainSettingLayer::signoutMessageBoxClosed() {
    enableLayerAndMenus(true);
    if (wasConfirmed(*this)) {
        signout();
    }
}

void MainSettingLayer::signout() {
    logout();
    logInfo("signou ID: %s", game().userId.c_str());
}

void MainSettingLayer::onLogoutComplete() {
    logInfo("onLogoutComplete");
    forgetAccount();
}

void MainSettingLayer::onUnregisterComplete() {
    // The ID is logged before forgetAccount resets the game object that holds it.
    logInfo("onRegister ID: %s", game().userId.c_str());
    forgetAccount();
    logInfo("onUnregisterComplete");
}

void MainSettingLayer::onDeleteUserInfoComplete() {
    logInfo("onDelete ID: %s", game().userId.c_str());
    logInfo("onDeleteUserInfoComplete");
}

void MainSettingLayer::onLogoutErrorComplete(const char* code, const char* message) {
    platform().activity.showMessageBox("네트워크 상태를 확인해주세요.", "로그아웃에 실패하였습니다.");
    logInfo("onLoginErrorComplete : %s, %s", code, message);
}

void MainSettingLayer::onUnregisterErrorComplete(const char* code, const char* message) {
    showSignoutError();
    logInfo("onUnregisterErrorComplete : %s, %s", code, message);
}

void MainSettingLayer::onDeleteUserInfoErrorComplete(const char* code, const char* message) {
    showSignoutError();
    logInfo("onDeleteUserInfoErrorComplete : %s, %s", code, message);
}

} // namespace quorvane
