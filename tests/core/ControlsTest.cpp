/*
 * Checks how gamepad keys become key states when the stage starts or stops running while they are
 * held.
 */
#include "support/CoreTest.h"

namespace quorvane {
namespace {

using ControlsTest = CoreTest;

// The early press is remembered but stays out of the states until another key goes down in the
// stage.
TEST_F(ControlsTest, AGamepadKeyHeldBeforeTheStageCountsFromTheNextKeyInIt) {
    game().keyInputDown(GamepadKey::Right);
    EXPECT_EQ(game().keyStates, KeyStates{});

    game().stageRunning = true;
    game().keyInputDown(GamepadKey::B);
    EXPECT_EQ(game().keyStates, (KeyStates{.right = true, .jump = true}));
    game().keyInputDown(GamepadKey::A);
    game().keyInputUp(GamepadKey::Right);
    game().keyInputUp(GamepadKey::Pause);
    EXPECT_EQ(game().keyStates, (KeyStates{.jump = true, .fire = true}));
}

TEST_F(ControlsTest, AGamepadKeyLetGoUnderAPopupDoesNotStayHeld) {
    game().stageRunning = true;
    game().keyInputDown(GamepadKey::Right);
    game().keyInputDown(GamepadKey::A);
    game().stageRunning = false;
    // A release must count even while the stage is stopped, or he would run on after the popup.
    game().keyInputUp(GamepadKey::Right);
    EXPECT_EQ(game().keyStates, KeyStates{.fire = true});
}

} // namespace
} // namespace quorvane
