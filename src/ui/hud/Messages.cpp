/*
 * Shows the passing messages of a stage: talk lines, the boss's energy bar and achievement toasts.
 * One talk label is made on first use and then reused, with its animation restarted for each line.
 * The boss bar is two pictures on top of each other, of which setBossEnergy shortens the front
 * one. A toast is driven by callbacks that tick it and finally remove it.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Toast.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float talkPopSeconds = 0.4f;
constexpr float talkStaySeconds = 2;
constexpr float talkEaseRate = 8;
constexpr float talkSmallScale = 0.1f;
constexpr Vec2 talkRise{0, 50};

// Scale and movement both go through this, so they share the same timing: 0.4 seconds in, 2
// seconds still and 0.4 seconds out.
Action popInAndOut(Action in, Action out) {
    return sequence(easeOut(std::move(in), talkEaseRate), delay(talkStaySeconds), easeIn(std::move(out), talkEaseRate));
}

} // namespace

void HudLayer::showTalk(std::string_view text) {
    if (!talkText) {
        talkText = addChild(Label::create("__", font::latin, 30));
        game().setLocallizedFont(talkText);
        talkText->setOutline(black, 5);
        talkText->setAlignment(Align::Centre);
        talkText->shrinkToFit({winSize.width - 40, 0});
    }
    // A new line may arrive while the last one is still moving. The old actions must stop before
    // the position and scale are reset, or their relative moves would carry the new text away from
    // its place.
    talkText->stopAllActions();
    talkText->setText(text);
    talkText->setOpacity(255);
    talkText->setPosition(winSize.centre() + Vec2{0, 75});
    talkText->setScale(talkSmallScale);
    talkText->run(popInAndOut(scaleTo(talkPopSeconds, 1), scaleTo(talkPopSeconds, talkSmallScale)));
    // The text only shrinks to a tenth of its size and would remain visible, so after 2.8 seconds
    // it is moved 1000 up, out of view. The next call sets the position again.
    talkText->run(sequence(popInAndOut(moveBy(talkPopSeconds, talkRise), moveBy(talkPopSeconds, -talkRise)),
                           moveBy(0.01f, {0, 1000})));
}

void HudLayer::displayBossEnergy(std::string_view title) {
    // Half of the 600 wide bar to the left of the centre, so the bar ends up centred.
    const Vec2 leftEnd = winSize.centre() + Vec2{-bossBarWidth / 2.0f, 180};
    const auto addTitle = [&](Color color, Vec2 offset) {
        BitmapLabel* label = addChildAt(makeHudLabel(title, 4), leftEnd + offset);
        label->setAnchor({0, 0});
        label->setColor(color);
        return label;
    };
    // The black copy is added first and so lies behind the white one as its shadow.
    addTitle(black, {4, 4});
    bossTitle = addTitle(white, {0, 8});
    bossBarBack = addBossBar("energyRed.png", leftEnd);
    bossBarFill = addBossBar("energyYellow.png", leftEnd);
}

Sprite* HudLayer::addBossBar(std::string_view picture, Vec2 leftEnd) {
    Sprite* bar = addChildAt(Sprite::fromFile(picture), leftEnd);
    // Anchored at the left end, so a change of width moves only the right end.
    bar->setAnchor({0, 0.5f});
    bar->setScale(bossBarWidth, 2);
    return bar;
}

// At 35 percent the scale is 35 * 600 / 100 = 210. Negative values count as 0, but values above
// 100 are not cut and would reach past the red bar. Before displayBossEnergy has run there is no
// bar and the call does nothing.
void HudLayer::setBossEnergy(int percent) {
    if (bossBarFill) {
        bossBarFill->setScale(static_cast<float>(std::max(percent, 0) * bossBarWidth) / 100, bossBarFill->scaleY());
    }
}

void HudLayer::showAchievementComplete(std::string_view text) {
    toast = addToast(*this, text, call([this] { achievementEffect(); }), call(&HudLayer::nodeMoveDone));
}

void HudLayer::achievementEffect() {
    // The toast removes itself through nodeMoveDone, so it is checked before use.
    if (toast) {
        tickToast(*toast);
    }
}

void HudLayer::nodeMoveDone(Node& node) {
    node.removeFromParent();
}

} // namespace quorvane
