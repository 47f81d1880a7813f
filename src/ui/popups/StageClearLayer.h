#pragma once

#include "ui/EnableLayer.h"

#include <array>

namespace quorvane {

/// The result of a cleared stage: stars one by one, then the ways on.
class StageClearLayer : public EnableLayer {
public:
    StageClearLayer();

    static std::shared_ptr<StageClearLayer> create();

    /// Grants the gem as well as showing it.
    void addBonusGem();
    void showResult(int stars);

    void goNext();
    void reviewClosed(Node& caller);
    void toStages();
    void restart();

    // Kept, but reached from no screen (../dormant/PopupExtras.cpp)

    void messageBoxClosed(Node& caller);
    void quit();

private:
    void showStar1();
    void showStar2();
    void showStar3();
    void showStar(Vec2 slot);
    void shakeLayer();
    void showButtonBad();
    void showButtonGood();
    bool askForReview();

    std::array<Vec2, 3> starPositions;
    int starCount = 0;
    MenuItem* nextButton;
    MenuItem* restartButton;
    /// Seconds from `showResult` to the step scheduled last.
    float timeline = 0;
};

} // namespace quorvane
