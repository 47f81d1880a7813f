/*
 * Exercises single widgets and display helpers: the slider, the check box, the text for remaining
 * time and the wobble. The widgets are driven with real drags and presses, and their callbacks
 * write to a local record that is compared afterwards.
 */
#include "ui/UiTest.h"
#include "ui/widgets/MenuItemMyCheckBox.h"
#include "ui/widgets/SlideMenu.h"

#include <algorithm>

namespace quorvane {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TheSliderFollowsItsHandleInsideAPopup) {
    EnableLayer& screen = showBlankScreen();
    std::string events;
    const auto note = [&](const char* event) {
        return [&events, event](Node& slider) { events += formatText("%s %d;", event, slider.tag()); };
    };
    const auto slider = SlideMenu::create("volumeBar.png", "mainOptionSnail.png", note("began"), {}, note("ended"));
    const auto popup = EnableLayer::create();
    popup->addChildAt(slider, {400, 300})->addListener();
    game().pushLayer(&screen, popup);
    settle();

    // Each value must survive the trip to a handle position and back without being lost to
    // rounding.
    for (int value = 0; value <= 100; ++value) {
        slider->setValuePosition(value);
        ASSERT_EQ(slider->value(), value);
    }
    slider->setValuePosition(50);
    // Of these four drags only the middle two may report. The first starts 100 above the slider;
    // the second runs past the right end and stops at 100; the third goes to the left end, 0; the
    // last comes after the listener is gone. Two drags with a start and an end each make 4 events.
    drag({400, 400}, {500, 400});
    drag({400, 300}, {900, 100});
    drag(placeOf("mainOptionSnail.png"), {0, 300});
    slider->removeListener();
    drag(placeOf("mainOptionSnail.png"), {400, 300});
    EXPECT_TRUE(events.ends_with("ended 0;")) << events;
    EXPECT_NE(events.find("ended 100;"), std::string::npos) << events;
    EXPECT_EQ(std::ranges::count(events, ';'), 4) << events;
}

TEST_F(WidgetsTest, TheCheckBoxTogglesAndReportsEveryState) {
    EnableLayer& screen = showBlankScreen();
    std::vector<bool> states;
    const auto box = MenuItemMyCheckBox::create(
        "checkBoxChecked.png", "checkBoxUnchecked.png",
        [&](MenuItemMyCheckBox& sender) { states.push_back(sender.checked); }, true);
    screen.addMenu(box, {300, 300});

    press("checkBoxChecked.png");
    EXPECT_EQ(states, (std::vector{true, false, false}));
    EXPECT_FALSE(sees("checkBoxChecked.png"));
    EXPECT_EQ(box->scaleX(), 1);

    box->setEnabled(false);
    press("checkBoxUnchecked.png");
    box->setChecked(true);
    EXPECT_TRUE(sees("checkBoxChecked.png"));
    // Still three: neither a press on the disabled box nor setChecked() calls back.
    EXPECT_EQ(states.size(), 3);
}

TEST_F(WidgetsTest, DurationsReadShort) {
    // Values sit on both sides of each change of format. From a day on minutes are dropped, so
    // 172799, one second short of two days, reads 1D 23H.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},       {3599, "59:59"}, {3600, "1H"},       {3660, "1H 1M"},
        {86399, "23H 59M"}, {86400, "1D"},   {172799, "1D 23H"}, {172800, "2D"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(game().getTimeLeftInString(seconds), text);
    }
}

TEST_F(WidgetsTest, TheWobbleSwingsByAShareOfTheSmallerSide) {
    Node* node = showBlankScreen().addChild(std::make_shared<Node>());
    node->setSize({100, 40});
    node->setScale(0.5f);
    game().makeItSiluk(node);
    wait(0.3f);
    // The axes swing against each other: x gains 0.01 while y loses as much, and 0.3 seconds later
    // x is as far below 0.5.
    EXPECT_NEAR(node->scaleX(), 0.51f, 0.002f);
    EXPECT_NEAR(node->scaleY(), 0.49f, 0.002f);
    wait(0.3f);
    EXPECT_NEAR(node->scaleX(), 0.49f, 0.002f);
}

} // namespace
} // namespace quorvane
