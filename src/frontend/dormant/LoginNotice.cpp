/*
 * Shows a login notice when the game needs a login, and returns that need so that callers can
 * stop.
 */
#include "frontend/dormant/LoginNotice.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {

bool refuseWithoutLogin(Layer& screen) {
    if (game().loginNeeded) {
        MyMessageBox::sharedMessageBox()->showDialog(
            screen, koreanOrEnglish("카카오 로그인이 필요합니다.", "Kakao login needed."));
    }
    return game().loginNeeded;
}

} // namespace quorvane
