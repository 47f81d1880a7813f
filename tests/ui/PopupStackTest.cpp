/*
 * Drives popup layers stacked over a blank screen and checks what the menus, buttons and listeners
 * beneath them do while a popup opens, stands and closes. Each test pushes a layer, or lets the
 * shared message box do so, over the fixture's screen; a common callback appends the caller's tag
 * to a results list that the tests compare at the end. Opening and closing take time, so settle()
 * comes before checks of the final state, and is left out where the transition itself is under
 * test.
 */
#include "ui/PopupStack.h"
#include "ui/UiTest.h"
#include "ui/widgets/MyMessageBox.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

class PopupStackTest : public UiTest {
protected:
    EnableLayer& screen = showBlankScreen();
    std::vector<int> results;
    const MyMessageBox::Callback record = [this](Node& caller) { results.push_back(caller.tag()); };

    // addMenu() hands back the item, so its menu is reached through parent(); the reference cast
    // throws std::bad_cast if that parent is no Menu.
    static Menu& addMenuTo(EnableLayer& layer) {
        return dynamic_cast<Menu&>(*layer.addMenu(MenuItem::create("pauseButton.png", {}), {100, 100})->parent());
    }
};

TEST_F(PopupStackTest, ClosingRestoresOnlyTheMenusThatWereOn) {
    Menu& on = addMenuTo(screen);
    Menu& off = addMenuTo(screen);
    Menu& nested = addMenuTo(*screen.addChild(EnableLayer::create()));
    // Switched off before the push, so a close that simply enabled every menu would fail on this
    // one.
    off.setEnabled(false);

    const auto popup = EnableLayer::create();
    game().pushLayer(&screen, popup);
    settle();
    EXPECT_EQ(popup->scaleX(), 1);
    EXPECT_FALSE(on.isEnabled() || nested.isEnabled());

    // Two closes with no settle() between them must end in a single removal, hence one log entry.
    game().popLayer(popup.get());
    game().popLastLayer();
    settle();
    EXPECT_EQ(logged("layer removed"), 1);
    EXPECT_FALSE(hasPopup(screen));
    EXPECT_TRUE(on.isEnabled() && nested.isEnabled());
    EXPECT_FALSE(off.isEnabled());
}

TEST_F(PopupStackTest, NothingBeneathAPopupHearsATouch) {
    int heard = 0;
    screen.addChildAt(Button::create("pauseButton.png", [&](Node&) { ++heard; }), {100, 100});
    const auto listener = listenToTouches(screen, {.began = [&](const Touch&) { return ++heard > 0; }});
    const auto tapBoth = [this] {
        driver().tap({100, 100});
        driver().tap({900, 600});
    };

    // The button keeps this first touch from the listener, or heard would already be 1. Its
    // release comes after the push and must not fire the button.
    driver().touch(TouchPhase::Began, 1, {100, 100});
    game().pushLayer(&screen, EnableLayer::create());
    driver().touch(TouchPhase::Ended, 1, {100, 100});
    tapBoth();
    game().popLastLayer();
    tapBoth();
    EXPECT_EQ(heard, 0);

    settle();
    tapBoth();
    // The tap at 100, 100 reaches the button and the one at 900, 600 the listener, which makes 2.
    EXPECT_EQ(heard, 2);
}

TEST_F(PopupStackTest, AClosingPopupLetsGoOfAHeldButton) {
    const auto popup = EnableLayer::create();
    popup->addChildAt(Button::create("pauseButton.png", record), {100, 100});
    game().pushLayer(&screen, popup);
    settle();
    driver().touch(TouchPhase::Began, 1, {100, 100});
    game().popLayer(popup.get());
    // No settle() after the pop: the release arrives while the popup is closing, and the held
    // button must stay silent.
    driver().touch(TouchPhase::Ended, 1, {100, 100});
    EXPECT_TRUE(results.empty());
}

TEST_F(PopupStackTest, EachButtonOfAMessageBoxReportsItsResult) {
    for (const char* button : {"Sure", "Never"}) {
        MyMessageBox::sharedMessageBox()->showDialog(screen, record, "Well?", "Sure", "Never");
        settle();
        EXPECT_FALSE(sees("yellowCloseButton.png"));
        pressAndSettle(button);
    }
    for (const char* button : {"Fine", "yellowCloseButton.png"}) {
        MyMessageBox::sharedMessageBox()->showDialogWithCloseBox(screen, record, "Well?", "Fine");
        settle();
        EXPECT_FALSE(sees("noButton.png"));
        pressAndSettle(button);
    }
    // The first label reports 0; the second label and the close box both report 1.
    EXPECT_EQ(results, (std::vector{0, 1, 0, 1}));

    // This notice has no callback, and its answer must not overwrite the tag of the screen it is
    // shown on.
    screen.setTag(7);
    MyMessageBox::sharedMessageBox()->showDialog(screen, "A notice");
    settle();
    pressAndSettle("OK");
    EXPECT_EQ(screen.tag(), 7);
    EXPECT_FALSE(hasPopup(screen));
}

TEST_F(PopupStackTest, AMessageBoxReportsOnceHoweverItIsTapped) {
    MyMessageBox::sharedMessageBox()->showDialog(screen, record, "Well?", "Sure", "Never");
    settle();
    // A finger rests on one button while the other is pressed, then lifts; only the first
    // completed press may count.
    driver().touch(TouchPhase::Began, 1, placeOf("Never"));
    press("Sure");
    driver().touch(TouchPhase::Ended, 1, placeOf("Never"));
    pressAndSettle("Sure");
    EXPECT_EQ(results, std::vector{0});
}

TEST_F(PopupStackTest, ABoxOpenedByAnotherKeepsTheScreenOffUntilItCloses) {
    const Menu& menu = addMenuTo(screen);
    // The second box opens from the first one's callback, so the menu must not come back on
    // between the two.
    MyMessageBox::sharedMessageBox()->showDialog(
        screen, [this](Node&) { MyMessageBox::sharedMessageBox()->showDialog(screen, "Second"); }, "First", "Go");
    settle();
    pressAndSettle("Go");
    EXPECT_TRUE(sees("Second"));
    EXPECT_FALSE(menu.isEnabled());
    pressAndSettle("OK");
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_FALSE(hasPopup(screen));
}

} // namespace
} // namespace quorvane
