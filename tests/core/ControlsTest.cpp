#include "support/CoreTest.h"

namespace quorvane {
namespace {

using ControlsTest = CoreTest;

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

} // namespace
} // namespace quorvane
