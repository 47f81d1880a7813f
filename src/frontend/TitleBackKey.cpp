#include "frontend/TitleScene.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/MainSettingLayer.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldShopLayer.h"
#include "shop/ShopLayer.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/PauseLayer.h"
#include "ui/widgets/MyMessageBox.h"

#include <algorithm>

namespace quorvane {
namespace {

template <auto RecordedScreen> void leave(TitleScene& /*title*/) {
    if (auto* screen = (game().*RecordedScreen).get()) {
        screen->goBack();
    }
}

void pauseStage(TitleScene& /*title*/) {
    if (HudLayer* hud = game().getHudLayer()) {
        hud->showPauseLayerInASecond();
    }
}

void closeOffer(TitleScene& title) {
    title.onCloseStarterPackClick();
}

void askToQuit(TitleScene& title) {
    MyMessageBox::sharedMessageBox()->showDialog(
        title, [&title](Node&) { title.messageBoxClosed(); }, text(TextId::QuitQuestion), text(TextId::Yes),
        text(TextId::No));
    game().setPage(PAGE_QUIT);
}

void dismissQuitBox(TitleScene& /*title*/) {
    game().popLastLayer();
    game().setPage(PAGE_TITLE);
}

struct BackRoute {
    PageId page;
    void (*action)(TitleScene&);
    const char* logLine;
};

constexpr std::array<BackRoute, 12> backRoutes{{
    {PAGE_THEMES, leave<&GameManager::themeSelectLayer>, "theme backk"},
    {PAGE_STAGES, leave<&GameManager::stageSelectLayer>, "PAGE_STAGES backk"},
    {PAGE_STAGE, pauseStage, "PAGE_STAGE backk"},
    {PAGE_PAUSE, leave<&GameManager::pauseLayer>, "PAGE_PAUSE backk"},
    {PAGE_TITLE, askToQuit, "PAGE_TITLE backk"},
    {PAGE_STARTER, closeOffer, "PAGE_STARTER backk"},
    {PAGE_SETTING, leave<&GameManager::settingLayer>, "PAGE_SETTING backk"},
    {PAGE_GOLD, leave<&GameManager::goldShopLayer>, "PAGE_GOLD backk"},
    {PAGE_GEM, leave<&GameManager::gemShopLayer>, "PAGE_GEM backk"},
    {PAGE_SHOP, leave<&GameManager::shopLayer>, "PAGE_SHOP backk"},
    {PAGE_QUIT, dismissQuitBox, "PAGE_QUIT backk"},
    {PAGE_ACHIEVEMENT, leave<&GameManager::achievementLayer>, "PAGE_ACHIEVEMENT backk"},
}};

} // namespace

bool TitleScene::onKeyReleased(KeyCode key) {
    logInfo("Key with keycode %d released", static_cast<int>(key));
    const auto route = std::ranges::find(backRoutes, game().getPage(), &BackRoute::page);
    if (key != KeyCode::Back || route == backRoutes.end()) {
        return false;
    }
    route->action(*this);
    logInfo("%s", route->logLine);
    return true;
}

void TitleScene::messageBoxClosed() {
    if (wasConfirmed(*this)) {
        exitGame();
    } else {
        game().setPage(PAGE_TITLE);
    }
    setTouchEnabled(true);
}

void TitleScene::exitGame() {
    game().exitGame();
}

} // namespace quorvane
