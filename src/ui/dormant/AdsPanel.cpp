/*
 * Counts down once a second from a fixed start and then reveals a button that leads back to the
 * stage. Nothing runs until showAds starts the timer; countDown stops it again, and goBack resets
 * the panel before detaching it.
 */
#include "ui/dormant/AdsPanel.h"

#include "ui/hud/HudLayer.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr int waitSeconds = 5;

} // namespace

AdsPanel::AdsPanel() {
    const Vec2 centre = size().centre();
    addChild(makeBackdrop());
    addChildAt(Sprite::fromFile("successBackground.png"), centre)->setScale(0.8f);

    const Vec2 top = centre + Vec2{0, 135};
    Sprite* titleBar = addChildAt(Sprite::fromFile("dialogBox.png"), top);
    titleBar->setScale(0.7f, 0.2f);
    titleBar->setColor(black);
    addChildAt(makeHudLabel("ADVERTISEMENT", 3), top);

    const Vec2 bottom{centre.x, 30};
    counterLabel = addChildAt(makeHudLabel("", 3), bottom);
    setCounter(waitSeconds);
    okButton = addMenu(MenuItem::create("longOkButton.png", [this](Node&) { goBack(); }), bottom);
    okButton->setScale(0.5f);
    okButton->setVisible(false);
}

std::shared_ptr<AdsPanel> AdsPanel::create() {
    return std::make_shared<AdsPanel>();
}

void AdsPanel::showAds() {
    schedule<&AdsPanel::countDown>(1);
}

void AdsPanel::setCounter(int seconds) {
    counter = seconds;
    counterLabel->setText(formatText("%d", counter));
}

void AdsPanel::countDown() {
    setCounter(counter - 1);
    // From 5 the count runs 4, 3, 2, 1, 0, -1, so the button appears on the sixth tick.
    if (counter < 0) {
        okButton->setVisible(true);
        unschedule<&AdsPanel::countDown>();
    }
}

void AdsPanel::goBack() {
    // Puts the count and the button back to their starting state, so the same panel can be shown
    // again.
    setCounter(waitSeconds);
    okButton->setVisible(false);
    hideAds();
    releaseStage();
    // The parent has to be looked up before `detach`, which ends that link.
    if (auto* hud = dynamic_cast<HudLayer*>(parent())) {
        hud->enableButtons(true);
    }
    detach();
}

} // namespace quorvane
