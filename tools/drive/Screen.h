#pragma once

#include "engine/scene/Node.h"

namespace quorvane {

/// Every screen and popup that a player can come to.
enum class Screen {
    Logo,
    Title,
    QuitBox,
    StarterOffer,
    Settings,
    Achievements,
    RewardBox,
    Shop,
    CoinShop,
    GemStore,
    /// Any message box that has no name of its own here.
    Notice,
    ThemeList,
    StageList,
    Opening,
    Stage,
    BossStage,
    Pause,
    Continue,
    GameOver,
    StageClear,
    ReviewBox,
    Ending,
    Credits,
    /// The title that follows the credits.
    SecondTitle,
};

const char* nameOf(Screen screen);

struct Front {
    Screen screen;
    engine::Node* layer;
};

/// What lies on top, told from the nodes themselves and not from the page that the game believes it is on.
Front front();

} // namespace quorvane
