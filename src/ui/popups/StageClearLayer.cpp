/*
 * Shows the result of a won stage and leads on to what follows. showResult schedules the stars one
 * after another and then the buttons, which stay hidden until that moment. Next goes through
 * goNext, which on some clears asks for a store review first; toStages then picks the next stage,
 * the next theme or the ending. When the review dialog opens, goNext stops and reviewClosed
 * carries on in its place.
 */
#include "ui/popups/StageClearLayer.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/Saturate.h"
#include "core/SavedKeys.h"
#include "core/WebPages.h"
#include "frontend/Ending.h"
#include "frontend/StageSelectScene.h"
#include "frontend/ThemeSelectScene.h"
#include "shop/dormant/GameStartLayer.h"
#include "ui/popups/Exits.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/StrokeLabel.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float firstStarSeconds = 0.5f;
constexpr float betweenStarsSeconds = 0.41f;
constexpr float afterThirdStarSeconds = 0.7f;
constexpr float stampSeconds = 0.05f;
constexpr float buttonRiseSeconds = 0.5f;
constexpr float endingFadeSeconds = 1;
constexpr int reviewRewardCoins = 500;
constexpr std::array jingles{MusicId::OneStar, MusicId::TwoStars, MusicId::ThreeStars};

// The numbers are written to the saved settings, so they must keep their meaning.
enum class ReviewRequest { Never = 0, Postponed = 1, Due = 2 };

void storeReviewRequest(ReviewRequest request) {
    game().setIntegerForKey(saved::reviewPlease, static_cast<int>(request));
}

bool asksForReviews(MarketId market) {
    using enum MarketId;
    return isOneOf(market,
                   {AppStore, GooglePlayPaid, Naver, TStore, GooglePlayFree, TStoreFree, NaverFree, AppStoreFree});
}

/// By way of the theme list, which builds a stage list that shows the new stars.
void goOnToNextStage() {
    leaveForThemeList();
    // Leaving has just set the theme page, so the stage page has to be set after it.
    game().setPage(PAGE_STAGES);
    if (game().themeSelectLayer) {
        // goStages takes a node, so a temporary one carries the theme number as its tag.
        Node theme;
        theme.setTag(game().currentTheme);
        game().themeSelectLayer->goStages(theme);
    }
    // The stage is raised before setStage is called, so that the start layer is set up with the
    // new number.
    ++game().currentStage;
    game().getGameStartLayer()->setStage();
}

void goOnToNextTheme() {
    // Raised first, as the setTheme call below passes on the new number.
    ++game().currentTheme;
    leaveForThemeList();
    game().getStageSelectLayer(false)->setTheme(game().currentTheme);
    game().getGameStartLayer()->setStage();
}

} // namespace

StageClearLayer::StageClearLayer() {
    const Vec2 centre = size().centre();
    addChildAt(Sprite::fromFile(localizedPicture("successBackground.png")), centre);

    nextButton = addMenu(MenuItem::create(localizedPicture("nextStageButton.png"), [this](Node&) { goNext(); }),
                         centre + Vec2{155, -200});
    restartButton = addMenu(MenuItem::create(localizedPicture("restartButton.png"), [this](Node&) { restart(); }),
                            centre + Vec2{-130, -200});
    // Hidden until the stars have been shown, so the player cannot leave in the middle of the
    // sequence.
    nextButton->setVisible(false);
    restartButton->setVisible(false);

    starPositions = {centre + Vec2{-140, 20}, centre + Vec2{0, 80}, centre + Vec2{140, 20}};
    for (const Vec2 slot : starPositions) {
        addChildAt(Sprite::fromFile("grayStar.png"), slot);
    }
    game().flush();
}

std::shared_ptr<StageClearLayer> StageClearLayer::create() {
    return std::make_shared<StageClearLayer>();
}

void StageClearLayer::addBonusGem() {
    game().addGem(1);
    const Vec2 centre = size().centre();
    addChildAt(Sprite::fromFile("gem.png"), centre + Vec2{150, 145})->setScale(1.3f);
    addChildAt(StrokeLabel::create("BONUS", 35, 3, white, black, font::pixel), centre + Vec2{150, 115});
}

// Each step is scheduled from now, with timeline adding up the waits. Three stars come at 0.5,
// 0.91 and 1.32 seconds and the buttons at 2.02. With two stars the buttons come at 1.32, with one
// at 0.91. With none only the 0.41 second wait is added. Counts outside the range are clamped.
void StageClearLayer::showResult(int stars) {
    starCount = std::clamp(stars, 0, starsPerStage);
    if (starCount > 0) {
        timeline = firstStarSeconds;
        scheduleOnce<&StageClearLayer::showStar1>(timeline);
    }
    if (starCount > 1) {
        timeline += betweenStarsSeconds;
        scheduleOnce<&StageClearLayer::showStar2>(timeline);
    }
    timeline += betweenStarsSeconds;
    if (starCount > 2) {
        scheduleOnce<&StageClearLayer::showStar3>(timeline);
        timeline += afterThirdStarSeconds;
        scheduleOnce<&StageClearLayer::showButtonGood>(timeline);
    } else {
        scheduleOnce<&StageClearLayer::showButtonBad>(timeline);
    }
}

void StageClearLayer::showStar1() {
    // The jingle depends on the total and starts with the first star. This runs only when
    // starCount is at least 1, so the index cannot fall below 0.
    game().playMusic(jingles[starCount - 1]);
    showStar(starPositions[0]);
}

void StageClearLayer::showStar2() {
    showStar(starPositions[1]);
}

void StageClearLayer::showStar3() {
    showStar(starPositions[2]);
}

void StageClearLayer::showStar(Vec2 slot) {
    Sprite* stamp = addChildAt(Sprite::fromFile("yellowStar.png"), slot);
    // The star swells to 2.8 times its size and drops back within a tenth of a second, while a
    // second copy grows and fades over it.
    stamp->run(sequence(scaleTo(stampSeconds, 2.8f), scaleTo(stampSeconds, 1)));

    Sprite* flash = addChildAt(Sprite::fromFile("yellowStar.png"), slot);
    flash->run(scaleTo(stampSeconds, 2));
    flash->run(fadeOut(stampSeconds));

    // The shake begins as the star starts to shrink, like the blow of a stamp.
    scheduleOnce<&StageClearLayer::shakeLayer>(stampSeconds);
}

// The moves add up to nothing (4 - 4 across, 4 - 4 up) and so do the turns (3 - 6 + 3), so the
// layer ends where it began. Both take 0.08 seconds and run side by side.
void StageClearLayer::shakeLayer() {
    run(sequence(moveBy(0.02f, {4, 4}), moveBy(0.04f, {-4, 0}), moveBy(0.02f, {0, -4})));
    run(sequence(rotateBy(0.02f, 3), rotateBy(0.04f, -6), rotateBy(0.02f, 3)));
}

// For fewer than three stars the buttons fade in quietly. They are first lowered by 10 and then
// rise by 10, which brings them back to their own places.
void StageClearLayer::showButtonBad() {
    constexpr Vec2 rise{0, 10};
    for (MenuItem* button : {nextButton, restartButton}) {
        button->setOpacity(0);
        button->setVisible(true);
        button->setPosition(button->position() - rise);
        button->run(moveBy(buttonRiseSeconds, rise));
        button->run(fadeIn(buttonRiseSeconds));
    }
}

// For three stars the buttons jump in with a shake instead of fading.
void StageClearLayer::showButtonGood() {
    for (MenuItem* button : {nextButton, restartButton}) {
        button->setVisible(true);
        button->run(sequence(scaleTo(stampSeconds, 0.6f), scaleTo(stampSeconds, 1)));
    }
    shakeLayer();
}

void StageClearLayer::goNext() {
    // The capped sum keeps a huge saved count from overflowing.
    int clears = saturatingSum(game().getIntegerForKey(saved::clearCount, 0), 1);
    logInfo("clear Count: %d", clears);
    // Every second clear is a chance to ask. From 0 the count becomes 1 and is saved; the next
    // clear makes it 2, which resets it to 0 and calls askForReview.
    if (clears > 1) {
        clears = 0;
        if (askForReview()) {
            // The dialog is now open and will go on to toStages itself. Neither the count is saved
            // nor an interstitial shown on this path.
            return;
        }
    }
    game().setIntegerForKey(saved::clearCount, clears);
    game().showInterstitial();
    toStages();
}

// Returns true only if the dialog was opened. With nothing saved the request counts as due. A
// postponed one becomes due for the next chance, yet this call still returns false, because the
// result tests the value read before the change.
bool StageClearLayer::askForReview() {
    if (!asksForReviews(game().marketId)) {
        return false;
    }
    const ReviewRequest request{game().getIntegerForKey(saved::reviewPlease, static_cast<int>(ReviewRequest::Due))};
    if (request == ReviewRequest::Postponed) {
        storeReviewRequest(ReviewRequest::Due);
    } else if (request == ReviewRequest::Due) {
        MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(
            *this, [this](Node& caller) { reviewClosed(caller); }, text(TextId::ReviewRequest), "OK");
    }
    return request == ReviewRequest::Due;
}

void StageClearLayer::reviewClosed(Node& caller) {
    // Stored before the answer is looked at, so either answer ends the asking for good.
    storeReviewRequest(ReviewRequest::Never);
    if (wasConfirmed(caller)) {
        openStorePage(game().marketId);
        game().addCoin(reviewRewardCoins);
        // The coins are saved at once, before the scenes change.
        game().saveCoin();
    }
    toStages();
}

// Stages and themes count from 0, hence the + 1: if a theme had 20 stages, stage 18 would lead to
// stage 19, and stage 19 to the next theme. After the last stage of the last theme the ending is
// pushed on top, leaving the scenes below in place.
void StageClearLayer::toStages() {
    if (game().currentStage + 1 < stagesPerTheme) {
        goOnToNextStage();
    } else if (game().currentTheme + 1 < game().themeCount) {
        goOnToNextTheme();
    } else {
        scenes().push(Scene::holding(Ending::create()), crossFade(endingFadeSeconds));
    }
}

void StageClearLayer::restart() {
    replayStage();
}

} // namespace quorvane
