/*
 * Feeds the HUD touches, desktop keys and direct calls on a bare stage, then checks the key flags
 * it sets in the game and the pictures it shows. Things that count from the start of a stage, such
 * as the market and the armed items, are set before the stage is started, and a test starts a
 * second stage to see what carries over.
 */
#include "ui/UiTest.h"

namespace quorvane {
namespace {

using HudTest = UiTest;

TEST_F(HudTest, ThePadTakesSeveralFingersAndLetsGoOfEach) {
    playBareStage();
    const Vec2 pad = placeOf("leftRight.png");
    const Vec2 fire = placeOf("aButton.png");
    const Vec2 jump = placeOf("bButton.png");
    using enum TouchPhase;
    // The rows build on each other, and each lists the whole state expected after it. A finger
    // that has slid 300 points above the pad still steers, and one moved on to the screen's edge
    // keeps its last direction. Ending or cancelling a finger releases only what that finger held,
    // wherever it lifts.
    const struct {
        TouchPhase phase;
        int finger;
        Vec2 point;
        KeyStates held;
    } steps[] = {
        {Began, 0, pad - Vec2{40, 0}, {.left = true}},
        {Began, 1, fire, {.left = true, .fire = true}},
        {Moved, 0, pad + Vec2{40, 300}, {.right = true, .fire = true}},
        {Moved, 0, {0, 80}, {.right = true, .fire = true}},
        {Began, 2, jump, {.right = true, .jump = true, .fire = true}},
        {Cancelled, 1, fire, {.right = true, .jump = true}},
        {Ended, 0, {0, 80}, {.jump = true}},
        {Ended, 2, {0, 600}, {}},
    };
    for (const auto& next : steps) {
        driver().touch(next.phase, next.finger, next.point);
        EXPECT_EQ(game().keyStates, next.held) << "step " << &next - steps;
    }

    // While the stage does not count as loaded, a touch on a button sets no flag.
    stage().stageLoaded = false;
    driver().touch(Began, 0, fire);
    EXPECT_EQ(game().keyStates, KeyStates{});
}

TEST_F(HudTest, EachDesktopKeyHoldsItsOwnFlag) {
    playBareStage();
    using enum DesktopKey;
    // The last key has no flag of its own, so it must leave the state empty.
    const std::pair<DesktopKey, KeyStates> cases[] = {
        {Left, {.left = true}}, {Right, {.right = true}}, {Up, {.up = true}},    {Down, {.down = true}},
        {Z, {.fire = true}},    {X, {.jump = true}},      {C, {.getOff = true}}, {DesktopKey{36}, {}},
    };
    for (const auto& [key, held] : cases) {
        hud().keyDown(key);
        EXPECT_EQ(game().keyStates, held);
        // Each key is released before the next is tried, so a flag that sticks shows up at once.
        hud().keyUp(key);
        EXPECT_EQ(game().keyStates, KeyStates{});
    }
}

TEST_F(HudTest, ThePadFollowsTheSizeSettingAndHidesOnTelevisions) {
    playBareStage();
    // The new size applies to the pad already on screen, without a new stage.
    game().setButtonSize(0);
    EXPECT_EQ(placeOf("leftRight.png"), (Vec2{130, 80}));
    // The press must leave the button at its new place and at half scale.
    press("aButton.png");
    EXPECT_EQ(placeOf("aButton.png"), (Vec2{770, 80}));
    EXPECT_EQ(findOnScreen("aButton.png")->node->scaleX(), 0.5f);

    game().marketId = MarketId::Ouya;
    playBareStage();
    EXPECT_FALSE(sees("leftRight.png"));
    // The pause button is still there when the pad is not.
    EXPECT_EQ(placeOf("pauseButton.png"), (Vec2{880, 520}));
}

TEST_F(HudTest, CountersShowWhatTheStageReports) {
    playBareStage();
    hud().setLife(7);
    hud().starCollected(2);
    hud().starCollected(4);
    hud().keyCollected();
    game().addCoin(1234);
    EXPECT_EQ(countOf("heart.png"), 7);
    // Two stars collected leave two grey ones.
    EXPECT_EQ(countOf("grayStar.png"), 2);
    EXPECT_EQ(placeOf("yellowStar.png").x, 606);
    EXPECT_FALSE(sees("keyEmpty.png"));
    // The coin picture has to make room for the four digits, ending before the number begins.
    EXPECT_LT(findOnScreen("goldCoin1.png")->box.right(), findOnScreen("1234")->box.x);

    hud().setBossEnergy(50);
    hud().displayBossEnergy("OGRE");
    hud().setBossEnergy(33);
    // 33 points of energy give a width of 198, which is 6 for each point.
    EXPECT_EQ(findOnScreen("energyYellow.png")->box.width, 198);
    // Energy below zero hides the bar instead of giving it a negative width.
    hud().setBossEnergy(-20);
    EXPECT_FALSE(sees("energyYellow.png"));
}

TEST_F(HudTest, TheHeartVideoIsOfferedOnce) {
    playBareStage();
    EXPECT_FALSE(sees("heartVideo.png"));
    hud().setLife(1);
    // The offer takes about a second to come up after life has dropped to 1.
    wait(1.1f);
    press("heartVideo.png");
    EXPECT_EQ(standIns().requests().videos, 1);
    // Life rises and drops to 1 again, the same cause as before, but the offer has been used up.
    hud().setLife(2);
    hud().setLife(1);
    EXPECT_FALSE(sees("heartVideo.png"));
}

TEST_F(HudTest, ArmedItemsWorkOnceAndForOneStage) {
    game().armedItems[ItemKind::Invisible] = true;
    game().armedItems[ItemKind::Immortal] = true;
    playBareStage();
    press("immortalButton.png");
    EXPECT_TRUE(stage().immortalOn);
    // Using one item removes its button and leaves the other item unused.
    EXPECT_FALSE(stage().invisibleOn || sees("immortalButton.png"));
    EXPECT_TRUE(sees("invisibleButton.png"));
    // The second item was never used, yet the next stage no longer offers it.
    playBareStage();
    EXPECT_FALSE(sees("invisibleButton.png"));
}

TEST_F(HudTest, MessagesComeAndGo) {
    playBareStage();
    hud().showTalk("First sign");
    hud().showAchievementComplete("Well done");
    wait(1);
    EXPECT_TRUE(sees("First sign") && sees("Well done") && sees("yellowCheck.png"));
    // A new talk replaces the one on screen instead of waiting for it to end.
    hud().showTalk("Second sign");
    // The second talk is now 2.5 seconds old and still shown, while the achievement, begun 3.5
    // seconds ago, has gone. Settling adds at least 0.6 seconds, which is enough for the talk to
    // go too.
    wait(2.5f);
    EXPECT_TRUE(sees("Second sign"));
    EXPECT_EQ(countOf("First sign") + countOf("Well done"), 0);
    settle();
    EXPECT_FALSE(sees("Second sign"));
}

} // namespace
} // namespace quorvane
