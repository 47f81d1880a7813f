/*
 * Runs the costume offer on the screen before a stage: a costume derived from theme and stage is
 * pictured beside a swinging arrow, and its button wears it, takes it off again or leads to the
 * shop. addCostumeOffer builds the nodes that setBetterCostume later refreshes, so it has to run
 * first. GameManager holds the worn costume, and selectCostume compares the offer with it afresh
 * at each press.
 */
#include "shop/dormant/GameStartLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "shop/ShopLayer.h"
#include "ui/widgets/MyMessageBox.h"

namespace quorvane {
namespace {

/// The stages offer the costumes after the hero's own in turn, up to this one.
constexpr int lastOfferedCostume = 13;

void wear(CostumeIndex costume) {
    game().setLastCostume(costume);
    logInfo("set costume: %d", static_cast<int>(costume));
}

} // namespace

void GameStartLayer::addCostumeOffer() {
    arrow = addChild(Sprite::fromFile("orangeArrow.png"));
    startArrow();
    addChildAt(Sprite::fromFile("characterFrame.png"), fromCentre(-278, -160))
        ->run(repeatForever(sequence(fadeIn(0.05f), delay(0.5f), fadeOut(0.05f), delay(0.5f))));
    costumePicture = addChildAt(std::make_shared<Sprite>(), fromCentre(-272, -160));
    costumePicture->setScale(2);
    showOfferedCostume();
}

void GameStartLayer::startArrow() {
    // moveBy is relative, so a swing cut short would leave the arrow displaced; stopping it and
    // resetting the position keeps restarts from drifting.
    arrow->stopAllActions();
    arrow->setPosition(fromCentre(-338, -160));
    arrow->run(repeatForever(sequence(moveBy(0.5f, {-40, 0}), moveBy(0.5f, {40, 0}))));
}

void GameStartLayer::showOfferedCostume() {
    costumePicture->showFile(game().getCostumeImageName(offeredCostume));
    costumePicture->setFilter(Filter::Nearest);
}

void GameStartLayer::showCostumeWorn(bool worn) {
    costumeButton->setPictures(localizedPicture(worn ? "selectedButton.png" : "selectButton.png"));
}

void GameStartLayer::setBetterCostume(int stage) {
    stageIndex = stage;
    // Counts stages across themes and wraps after 13, adding 1 to skip costume 0: a count of 0
    // gives 1, 12 gives 13, and 13 gives 1 again.
    offeredCostume = static_cast<CostumeIndex>((game().currentTheme * stagesPerTheme + stage) % lastOfferedCostume + 1);
    if (hasCostume()) {
        const CostumeIndex worn = game().getLastCostume();
        if (worn != offeredCostume) {
            // Kept so that selectCostume can go back to it. The offer itself is not recorded here,
            // or taking it off would put it on again.
            previousCostume = worn;
        }
        showCostumeWorn(worn == offeredCostume);
    }
    showOfferedCostume();
}

bool GameStartLayer::hasCostume() const {
    return game().getCostumeUnlocked(offeredCostume);
}

void GameStartLayer::selectCostume() {
    const bool worn = offeredCostume == game().getLastCostume();
    if (worn && previousCostume) {
        wear(*previousCostume);
        showCostumeWorn(false);
    } else if (worn) {
        // Worn already, with no earlier costume to return to, so nothing changes.
        MyMessageBox::sharedMessageBox()->showDialog(
            *this, koreanOrEnglish("현재 사용중인 캐릭터입니다", "Already selected."));
    } else if (hasCostume()) {
        wear(offeredCostume);
        showCostumeWorn(true);
    } else {
        ask(koreanOrEnglish("해당 코스튬을 구입하지 않았습니다.\n상점으로 이동할까요?", "Do you want this costume?"),
            &GameStartLayer::messageBoxClosed);
    }
}

void GameStartLayer::messageBoxClosed(Node& caller) {
    if (wasConfirmed(caller)) {
        scenes().push(ShopLayer::scene());
    }
}

// Sets the bonus but does not clear it; goBack does that when the player leaves.
void GameStartLayer::armCostumeBonus() {
    if (game().getLastCostume() == offeredCostume) {
        game().costumeBonus = true;
    }
}

} // namespace quorvane
