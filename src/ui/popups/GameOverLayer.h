#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

class GameOverLayer : public EnableLayer {
public:
    GameOverLayer();

    static std::shared_ptr<GameOverLayer> create();

    void restart();
    /// Leaves for the theme list.
    void goStages();
    void goTitle();
    void hideAds() {}

    // Unused (../dormant/PopupLeftovers.cpp)

    void runOpenAnimation();
    void runButtonAnimation(Node& node, float delaySeconds);

private:
    Sprite* background;
};

} // namespace quorvane
