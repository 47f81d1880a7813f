#pragma once

#include "ui/EnableLayer.h"

namespace engine {
class BitmapLabel;
} // namespace engine

namespace quorvane {

/// Holds a stage for a counted-down advertisement. Meant as a child of the HUD.
class AdsPanel : public EnableLayer {
public:
    AdsPanel();

    static std::shared_ptr<AdsPanel> create();

    void showAds();
    void hideAds() {}
    void goBack();

private:
    void countDown();
    void setCounter(int seconds);

    int counter = 0;
    MenuItem* okButton;
    BitmapLabel* counterLabel;
};

} // namespace quorvane
