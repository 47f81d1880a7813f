#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// A plain child of the HUD, with a backdrop of its own; the popup stack has no part in it.
class PauseLayer : public EnableLayer {
public:
    PauseLayer();

    static std::shared_ptr<PauseLayer> create();

    void runOpenAnimation();
    void goBack();
    /// Leaves for the stage list.
    void restart();
    /// Leaves for the theme list.
    void toStages();
    bool onKeyReleased(KeyCode key) override;

    // Unused (../dormant/PopupLeftovers.cpp)

    void showOption();
    void showShop();
    void quit();

private:
    void runButtonAnimation(Node& node, float delaySeconds);

    Size winSize = windowSize();
    Sprite* backdrop;
    Sprite* panel;
};

} // namespace quorvane
