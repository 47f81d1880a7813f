/*
 * Draws the hearts, coins, stars and key along the top of the screen and updates them as play goes
 * on. The constructor makes the bar and the coin count; initializeSreen must then add the hearts,
 * the star slots and the key slot. Until it has run, the star and key calls find null slots and do
 * nothing. Reaching one life also brings up, once for each HUD, a button that offers a heart for a
 * video.
 */
#include "ui/hud/HudLayer.h"

#include "core/GameManager.h"
#include "ui/Effects.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

/// From the top edge to the middle of the hearts, the key and the stars.
constexpr float rowDrop = 21;
/// The bar and what it shows of the sheets lie behind the picture files, which then share one draw call.
constexpr int barZ = -1;
// Up to five hearts are spaced widely; from the sixth on the whole row closes up.
constexpr int roomyHeartCount = 5;
constexpr float roomyHeartStep = 44;
constexpr float crowdedHeartStep = 24;
constexpr float pickupSparkleScale = 2;

bool hasTopBar() {
    return game().marketId != MarketId::Ouya;
}

} // namespace

void HudLayer::addTopBar() {
    Sprite* bar = addChildAt(Sprite::fromFile("blackSquare.png"), {winSize.width / 2, winSize.height - 15}, barZ);
    bar->setScale(winSize.width, 60);
    bar->setVisible(hasTopBar());
}

void HudLayer::addCoinCount() {
    coinLabel = addChildAt(makeHudLabel("", 4), Vec2{winSize.width - 10, winSize.height - 25} - inset, barZ);
    coinLabel->setAnchor({1, 0.5f});
    // Where the bar is hidden the number has no dark ground behind it, so it is drawn in black.
    coinLabel->setColor(hasTopBar() ? white : black);
    coinIcon = addChild(Sprite::fromFrame("goldCoin1.png"), barZ);
    coinIcon->setScale(3.2f);
    // Both the label and the icon must exist by now, since updateCoin uses them without a check.
    updateCoin(game().getCoin());
}

void HudLayer::updateCoin(int coins) {
    coinLabel->setText(formatText("%d", coins));
    // The label is anchored at its right edge and grows to the left, so the icon is placed anew
    // after each change: the label's scaled width plus 24 to the left of that edge.
    coinIcon->setPosition(coinLabel->position() - Vec2{coinLabel->size().width * coinLabel->scaleX() + 24, 0});
}

// Meant to be called once for a HUD. The hearts are replaced on a further call, but the stars and
// the key would be added again over the old ones.
void HudLayer::initializeSreen(int heartCount) {
    logInfo("initialize screen");
    drawHearts(heartCount);

    const Vec2 middle{winSize.width / 2 + inset.x, winSize.height - rowDrop - inset.y};
    Vec2 place = middle + Vec2{66, 0};
    // The loop takes references to the pointers, so each new sprite is stored in its slot. The
    // first stars stand 66, 126 and 186 to the right of the middle.
    for (Sprite*& slot : starSlots) {
        slot = addChildAt(Sprite::fromFile("grayStar.png"), place);
        slot->setScale(0.3f);
        place.x += 60;
    }
    keySlot = addChildAt(Sprite::fromFrame("keyEmpty.png"), middle - Vec2{24, 0}, barZ);
    keySlot->setRotation(-90);
    keySlot->setScale(3.4f);
}

void HudLayer::setLife(int life) {
    logInfo("set life: %d", life);
    // The flag is set when the offer is made and not when it is taken up, so falling to one life a
    // second time shows no new button.
    if (life == 1 && !heartVideoOffered) {
        offerHeartVideo();
    }
    drawHearts(life);
}

// The row is rebuilt from nothing on every change. A count of zero or less leaves it empty.
void HudLayer::drawHearts(int count) {
    for (Sprite* heart : hearts) {
        heart->removeFromParent();
    }
    hearts.clear();

    const float step = count <= roomyHeartCount ? roomyHeartStep : crowdedHeartStep;
    Vec2 place{inset.x - 10, winSize.height - rowDrop - inset.y};
    for (int i = 0; i < count; ++i) {
        auto heart = Sprite::fromFrame("heart.png");
        heart->setScale(4);
        // Half the unscaled frame width is added to the step. For a frame 12 wide and five hearts,
        // the first heart lands at 44 + 6 - 10 = 40 from the inset and the next one 50 further on.
        place.x += step + heart->size().width / 2;
        hearts.push_back(addChildAt(heart, place, barZ));
    }
}

void HudLayer::offerHeartVideo() {
    heartVideoOffered = true;
    heartVideoButton = addChild(Button::create("heartVideo.png", [this](Node&) { onExtraHeartClick(); }));
    heartVideoButton->setPosition({winSize.width - heartVideoButton->size().width / 2 - 20, 2 * winSize.height / 3});
    spinIn(*heartVideoButton);
    wobbleAtFullSize(*heartVideoButton);
}

void HudLayer::onExtraHeartClick() {
    if (heartVideoButton) {
        // The button goes before the video is asked for, so one offer leads to one video.
        heartVideoButton->removeFromParent();
        game().showVideo(VideoRewardKind::Heart);
    }
}

// Counts start at 1, so star 1 is slot 0. A count of 0 or one above starsPerStage gives null,
// which fillStarSlot passes over.
Sprite* HudLayer::starSlot(int count) const {
    return count >= 1 && count <= starsPerStage ? starSlots[count - 1] : nullptr;
}

void HudLayer::starCollected(int count) {
    fillStarSlot(count, pickupSparkleScale);
}

void HudLayer::fillStarSlot(int count, float sparkleScale) {
    if (Sprite* slot = starSlot(count)) {
        slot->showFile("yellowStar.png");
        addSparkle(*this, "yellowStar.png", slot->position())->setScale(sparkleScale);
    }
}

void HudLayer::keyCollected() {
    if (keySlot) {
        keySlot->showFrame("key13.png");
        addSparkle(*this, "yellowStar.png", keySlot->position())->setScale(pickupSparkleScale);
    }
}

} // namespace quorvane
