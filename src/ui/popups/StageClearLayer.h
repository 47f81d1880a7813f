#pragma once

#include "core/Codes.h"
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

    // Unused (../dormant/PopupLeftovers.cpp)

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

    std::array<Vec2, starsPerStage> starPositions;
    int starCount = 0;
    MenuItem* nextButton;
    MenuItem* restartButton;
    /// Seconds from `showResult` to the step scheduled last.
    float timeline = 0;
};

} // namespace quorvane
