/*
 * Covers a mix of popups, panels, an older pad button, and text and picture helpers. Apart from
 * the text test, each test first sets up a bare stage or a blank screen, then works the part by
 * touch or direct calls. Results are read from what is on screen, from the game's settings or from
 * the store.
 */
#include "engine/scene/RenderTexture.h"
#include "engine/services/Assets.h"
#include "ui/UiTest.h"
#include "ui/dormant/AdsPanel.h"
#include "ui/dormant/AwesomeButton.h"
#include "ui/dormant/StageScene.h"
#include "ui/popups/PauseLayer.h"

namespace quorvane {
namespace {

using DormantUiTest = UiTest;

TEST_F(DormantUiTest, EachSliderOfTheOptionsPopupSetsItsOwnSetting) {
    // Handles come in the order of the visible nodes, and the test relies on it: 0 is music, 1 is
    // sound, 2 is button size.
    const auto handles = [] {
        std::vector<Vec2> found;
        for (const Seen& seen : visibleNodes()) {
            if (seen.isCalled("kakaoProgressBarButton.png")) {
                found.push_back(seen.box.centre());
            }
        }
        return found;
    };
    playBareStage();
    pressAndSettle("pauseButton.png");
    game().pauseLayer->showOption();
    const std::vector<Vec2> shown = handles();
    // The drags end at the far left or far right, so each value stops at its limit of 0 or 1.
    drag(shown.at(0), {0, 0});
    drag(shown.at(1), {960, 0});
    drag(shown.at(2), {0, 0});
    EXPECT_EQ(game().getMusicVolumn(), 0);
    EXPECT_FLOAT_EQ(game().getSoundVolumn(), 1);
    EXPECT_EQ(game().getButtonSize(), 0);
    EXPECT_EQ(countOf("soundOff.png"), 1);

    // The popup is kept: shown again, only the button size is read anew.
    const std::vector<Vec2> moved = handles();
    press("OK");
    game().setMusicVolumn(1);
    game().setButtonSize(1);
    game().pauseLayer->showOption();
    const std::vector<Vec2> again = handles();
    // The music setting is 1 by now, yet its handle is still where the drag to 0 left it.
    EXPECT_EQ(again.at(0), moved.at(0));
    // The sound handle was dragged to 1, so its x marks the right end of a slider; the y is that
    // of the size handle's own row.
    EXPECT_EQ(again.at(2), (Vec2{moved.at(1).x, moved.at(2).y}));

    press("OK");
    press("resumeButtonEn.png");
    EXPECT_TRUE(game().stageRunning);
}

TEST_F(DormantUiTest, TheAdPanelCountsDownEachTimeItIsShown) {
    playBareStage();
    const auto panel = AdsPanel::create();
    // The second round shows the same panel again, to prove that its countdown starts afresh.
    for (int shows = 0; shows < 2; ++shows) {
        holdStage();
        hud().addChild(panel)->showAds();
        wait(2.5f);
        EXPECT_TRUE(sees("3"));
        // The button is still absent 5.5 seconds after the panel was shown, and is there at 6.5.
        wait(3);
        EXPECT_FALSE(sees("longOkButton.png"));
        wait(1);
        press("longOkButton.png");
        EXPECT_TRUE(stage().isTicking());
        EXPECT_FALSE(sees("ADVERTISEMENT"));
    }
}

TEST_F(DormantUiTest, TheInvisibilityOfferSellsUsesForCoins) {
    playBareStage();
    // Enough for the pack of three but not for the pack of ten after it.
    game().addCoin(2000);
    hud().showInvisibleLayer();
    press("invisibleThreeButton.png");
    pressAndSettle("invisibleTenButton.png");
    EXPECT_TRUE(sees("NOT ENOUGH COINS. do you want some?"));
    // Still 3: the refused purchase has added nothing.
    EXPECT_EQ(store().getInt("InvisibleItemCount", 0), 3);
    // The fallback of 1 makes a missing key fail instead of passing for an empty purse.
    EXPECT_EQ(store().getInt("CCnt", 1), 0);

    // The question lies over the offer, so it has to be gone before the second press can close the
    // offer.
    pressAndSettle("yellowCloseButton.png");
    press("yellowCloseButton.png");
    EXPECT_TRUE(stage().isTicking());
    hud().invisibleTouched();
    // The checks at 29 and 31 seconds enclose the moment when the effect ends.
    wait(29);
    EXPECT_TRUE(stage().invisibleOn);
    wait(2);
    EXPECT_FALSE(stage().invisibleOn);
}

TEST_F(DormantUiTest, TheHudHostsAQuestionTheShopAndTheGameOverPanel) {
    playBareStage();
    const Scene* stageScene = scenes().running();
    // "Stay" has to come first, as "Leave" ends the stage. The assertions at the top of the second
    // round then prove that "Stay" returned to the same scene with the stage ticking.
    for (const char* answer : {"Stay", "Leave"}) {
        ASSERT_EQ(scenes().running(), stageScene);
        ASSERT_TRUE(stage().isTicking());
        hud().showDialog("Give up?", "Leave", "Stay");
        settle();
        EXPECT_FALSE(stage().isTicking());
        pressAndSettle(answer);
    }
    EXPECT_TRUE(sees("clearedStageBackground.png"));

    // Both are kept from one stage to the next.
    for (int visits = 0; visits < 2; ++visits) {
        playBareStage();
        hud().showGameOverLayer();
        EXPECT_TRUE(sees("RESTART"));
        hud().showCoinShopLayer();
        settle();
        // Opening the shop changes the current page, and closing it has to restore the stage's
        // page.
        EXPECT_EQ(game().getPage(), PAGE_GEM);
        pressAndSettle("yellowCloseButton.png");
        EXPECT_EQ(game().getPage(), PAGE_STAGE);
    }
}

TEST_F(DormantUiTest, HudOperationsWithoutTheirTargetDoNothing) {
    // This HUD hangs on a blank screen without a stage, so the calls below find nothing to act on
    // and must return quietly.
    HudLayer& bare = *showBlankScreen().addChild(HudLayer::create());
    bare.reduceLife();
    bare.hideTalk();
    bare.closeInvisibleLayer();
    bare.closeImmortalLayer();
    bare.buyTenImmortal();
    bare.invisibleTouched();
    bare.keyCollected();
    bare.starCollectedFancy(2, {100, 100});
    // Leaves time for a delayed effect to show itself.
    wait(1.2f);
    EXPECT_FALSE(sees("star.png") || sees("dialogBoxBackground.png"));
    EXPECT_EQ(store().find("InvisibleCount"), nullptr);
}

TEST_F(DormantUiTest, TheBareStageLayerOpensThePausePopup) {
    showBlankScreen();
    scenes().replace(StageScene::scene());
    step();
    press("coloring.png");
    press("resumeButtonEn.png");
    EXPECT_FALSE(sees("pauseBackground.jpg"));
}

TEST_F(DormantUiTest, TheOldPadButtonSwapsPicturesAsItSteers) {
    EnableLayer& screen = showBlankScreen();
    const auto pad = AwesomeButton::buttonWithTexture(assets().picture("grayStar.png"), assets().picture("aButton.png"),
                                                      assets().picture("bButton.png"), ControlButton::DirectionPad);
    screen.addChildAt(pad, {200, 100});
    // The pad stands at x 200. A touch at 100 misses it, 180 steers left, and sliding to 220 swaps
    // left for right without lifting the finger.
    driver().touch(TouchPhase::Began, 0, {100, 100});
    EXPECT_EQ(game().keyStates, KeyStates{});
    driver().touch(TouchPhase::Began, 0, {180, 100});
    EXPECT_TRUE(game().keyStates.left && sees("aButton.png"));
    driver().touch(TouchPhase::Moved, 0, {220, 100});
    EXPECT_EQ(game().keyStates, KeyStates{.right = true});
    driver().touch(TouchPhase::Ended, 0, {0, 0});
    EXPECT_TRUE(!game().keyStates.right && sees("grayStar.png"));
}

TEST_F(DormantUiTest, TextIsShortenedBetweenCharacters) {
    // The limit counts UTF-8 bytes, of which a Korean letter takes three, and leaves out the dots.
    // With limit 7, two letters make 6 bytes and a third would make 9. With limit 6, "a" and one
    // letter make 4, and the next would make 7.
    const struct {
        const char* text;
        int limit;
        const char* shortened;
    } cases[] = {
        {"abcdef", 10, "abcdef"}, {"abcdef", 4, "abcd..."}, {"가나다", 7, "가나..."}, {"a가나다", 6, "a가..."}};
    for (const auto& [text, limit, shortened] : cases) {
        EXPECT_EQ(game().getShortenedKoreanString(text, limit), shortened);
    }
    // Leading blanks are skipped, and reading stops at the first character that is not a digit.
    EXPECT_EQ(game().strToLong(" -42x"), -42);
}

TEST_F(DormantUiTest, PictureToolsRecolourAndLeaveTheirSourceAlone) {
    // One opaque pixel and one fully transparent one. The extra parentheses keep the macro from
    // splitting the braces at their commas.
    ASSERT_TRUE((Image{2, 1, {{200, 100, 0, 255}, {9, 9, 9, 0}}}.writePng(scratch.pathOf("two.png"))));
    showBlankScreen();
    const auto pixelsOf = [](const std::shared_ptr<Sprite>& sprite) {
        // The canvas matches the picture's size, and with the corner as anchor and no smoothing
        // each canvas pixel shows exactly one source pixel.
        RenderTexture canvas(2, 1);
        sprite->setAnchor({0, 0});
        sprite->setFilter(Filter::Nearest);
        canvas.paint(*sprite);
        return canvas.pixels();
    };
    // Grey is the plain mean, (200 + 100 + 0) / 3 = 100; weighting by brightness would give
    // another value.
    EXPECT_EQ(pixelsOf(game().getGrayScaleImage("two.png")).at(0, 0), (Color{100, 100, 100}));
    const Image silhouette = pixelsOf(game().getSpriteShapeSolidColorSprite("two.png", outlineBlue));
    EXPECT_EQ(silhouette.at(0, 0), outlineBlue);
    // Transparent pixels stay transparent, which keeps the shape.
    EXPECT_EQ(silhouette.at(1, 0).a, 0);

    const auto sprite = Sprite::fromFile("two.png");
    sprite->setPosition({50, 60});
    const auto border = game().createAdditiveBorder(sprite.get(), 3, white, 100);
    // The 2 by 1 sprite centred on (50, 60) starts at (49, 59.5). Grown by 3 on each side, it
    // starts at (46, 56.5) and measures 8 by 7.
    EXPECT_EQ(border->boundingBox(), (Rect{46, 56.5f, 8, 7}));
    EXPECT_EQ(sprite->position(), (Vec2{50, 60}));
    // Making the border must leave the sprite's own opacity and blend mode as they were.
    EXPECT_TRUE(sprite->opacity() == 255 && sprite->blend() == Blend::Normal);
}

} // namespace
} // namespace quorvane
