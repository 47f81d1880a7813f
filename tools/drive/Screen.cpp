/*
 * Tells which screen or popup is in front by walking down the node tree. Starting from the running
 * scene, `frontOver` looks for the topmost child that matches a row of `looks`, descends into it
 * and repeats until no child matches. The deepest match is the answer, together with its node. The
 * same table supplies the names, so a new screen needs an enum value and a row in the right place.
 */
#include "drive/Screen.h"

#include "core/GameManager.h"
#include "engine/widgets/Layout.h"
#include "frontend/AchievementManager.h"
#include "frontend/Ending.h"
#include "frontend/EndingCredit.h"
#include "frontend/MainSettingLayer.h"
#include "frontend/Opening.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"
#include "frontend/TitleScene.h"
#include "shop/GemShopLayer.h"
#include "shop/GoldShopLayer.h"
#include "shop/ShopLayer.h"
#include "ui/hud/HudLayer.h"
#include "ui/popups/GameContinueLayer.h"
#include "ui/popups/GameOverLayer.h"
#include "ui/popups/PauseLayer.h"
#include "ui/popups/StageClearLayer.h"
#include "ui/widgets/MyMessageBox.h"

#include <algorithm>

namespace quorvane {
namespace {

// Compares the exact class, so an object of a derived class does not match, as it would with
// `dynamic_cast`.
template <class Class> bool is(const Node& node) {
    return typeid(node) == typeid(Class);
}

// The parent is dereferenced unchecked. That holds because `frontOver` only tests nodes taken from
// some node's list of children.
template <class Caller> bool isBoxOver(const Node& node) {
    return is<MyMessageBox>(node) && is<Caller>(*node.parent());
}

// The offer has no class of its own, so it is told by being a plain layout raised above the
// title's other content by a positive z.
bool isStarterOffer(const Node& node) {
    return is<Layout>(node) && is<TitleScene>(*node.parent()) && node.z() > 0;
}

bool isSecondTitle(const Node& node) {
    return is<TitleScene>(node) && scenes().depth() > 1;
}

bool isBossHud(const Node& node) {
    return is<HudLayer>(node) && GameManager::isBoss(game().currentTheme, game().currentStage);
}

// Narrow tests must stand before wide ones in the table: the second title before the title, the
// boxes with a known caller before the notice, and the boss stage before the stage.
struct Look {
    Screen screen;
    const char* name;
    bool (*matches)(const Node&);
};

/// The first that matches holds.
constexpr std::array<Look, 23> looks{{
    {Screen::SecondTitle, "second title", isSecondTitle},
    {Screen::Title, "title", is<TitleScene>},
    {Screen::QuitBox, "quit box", isBoxOver<TitleScene>},
    {Screen::RewardBox, "reward box", isBoxOver<AchievementManager>},
    {Screen::ReviewBox, "review box", isBoxOver<StageClearLayer>},
    {Screen::Notice, "notice", is<MyMessageBox>},
    {Screen::StarterOffer, "starter offer", isStarterOffer},
    {Screen::Settings, "settings", is<MainSettingLayer>},
    {Screen::Achievements, "achievements", is<AchievementManager>},
    {Screen::Shop, "shop", is<ShopLayer>},
    {Screen::CoinShop, "coin shop", is<GoldShopLayer>},
    {Screen::GemStore, "gem store", is<GemShopLayer>},
    {Screen::ThemeList, "theme list", is<ThemeSelectScene>},
    {Screen::StageList, "stage list", is<StageSelectScene>},
    {Screen::Opening, "opening", is<Opening>},
    {Screen::BossStage, "boss stage", isBossHud},
    {Screen::Stage, "stage", is<HudLayer>},
    {Screen::Pause, "pause", is<PauseLayer>},
    {Screen::Continue, "continue", is<GameContinueLayer>},
    {Screen::GameOver, "game over", is<GameOverLayer>},
    {Screen::StageClear, "stage clear", is<StageClearLayer>},
    {Screen::Ending, "ending", is<Ending>},
    {Screen::Credits, "credits", is<EndingCredit>},
}};

Front frontOver(Front beneath) {
    const auto& children = beneath.layer->children();
    // Goes from the last child to the first, so the one drawn on top wins. A child that matches no
    // row is skipped along with everything inside it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* look = std::ranges::find_if(looks, [&](const Look& row) { return row.matches(**child); });
        if (look != looks.end()) {
            return frontOver({look->screen, child->get()});
        }
    }
    return beneath;
}

} // namespace

const char* nameOf(Screen screen) {
    const auto* look = std::ranges::find(looks, screen, &Look::screen);
    // The logo has no row, since it is what `front` starts with when nothing else matches.
    return look != looks.end() ? look->name : "logo";
}

Front front() {
    return frontOver({Screen::Logo, scenes().running()});
}

} // namespace quorvane
