#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// The logo: the first thing on screen, until it hands over to the title.
class GameLevel : public ColorLayer {
public:
    GameLevel();

    static std::shared_ptr<GameLevel> create();

    void showLogo();
    /// A publisher's picture to go before the logo.
    void showSplash();
    void goMain();

private:
    Sprite* addHidden(const char* file, Vec2 position, float offsetY);
};

} // namespace quorvane
