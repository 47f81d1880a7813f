/*
 * Turns touch buttons and gamepad keys into the one KeyStates that both share. Touch buttons set
 * their flag directly, while gamepad keys are first recorded in gamepadKeys and then copied across
 * by setGamepadKey, depending on whether a stage is running.
 */
#include "core/GameManager.h"

namespace quorvane {
namespace {

// Pairs of member pointers let one loop copy the six keys that steer play. X, Y and Pause have no
// entry and stay in gamepadKeys.
constexpr std::array<std::pair<bool GamepadKeys::*, bool KeyStates::*>, 6> padMapping{{
    {&GamepadKeys::left, &KeyStates::left},
    {&GamepadKeys::right, &KeyStates::right},
    {&GamepadKeys::down, &KeyStates::down},
    {&GamepadKeys::up, &KeyStates::up},
    {&GamepadKeys::a, &KeyStates::fire},
    {&GamepadKeys::b, &KeyStates::jump},
}};

void press(KeyStates& keys, ControlButton button, bool held) {
    switch (button) {
    case ControlButton::Left: keys.left = held; break;
    case ControlButton::Right: keys.right = held; break;
    case ControlButton::Fire: keys.fire = held; break;
    case ControlButton::Jump: keys.jump = held; break;
    case ControlButton::DirectionPad: break;
    }
}

void press(GamepadKeys& keys, GamepadKey key, bool held) {
    switch (key) {
    case GamepadKey::Left: keys.left = held; break;
    case GamepadKey::Right: keys.right = held; break;
    case GamepadKey::Down: keys.down = held; break;
    case GamepadKey::Up: keys.up = held; break;
    case GamepadKey::A: keys.a = held; break;
    case GamepadKey::B: keys.b = held; break;
    case GamepadKey::X: keys.x = held; break;
    case GamepadKey::Y: keys.y = held; break;
    case GamepadKey::Pause: keys.pause = held; break;
    }
}

} // namespace

void GameManager::buttonDown(ControlButton button) {
    press(keyStates, button, true);
}

void GameManager::buttonUp(ControlButton button) {
    press(keyStates, button, false);
}

void GameManager::keyInputDown(GamepadKey key) {
    setGamepadKey(key, true);
    if (stageRunning) {
        logInfo("game started key down");
    }
}

void GameManager::keyInputUp(GamepadKey key) {
    logInfo("keyCode up: %d", static_cast<int>(key));
    setGamepadKey(key, false);
    if (stageRunning) {
        logInfo("game started key up");
        // Pausing waits for the key to be let go, by which time its held flag is already cleared.
        if (key == GamepadKey::Pause) {
            pauseFromGamepad();
        }
    }
}

void GameManager::setGamepadKey(GamepadKey key, bool held) {
    lastKeyCode = key;
    // A copy from before the change is what reveals a release. If left is held as play stops and
    // then let go, it goes from true to false and is passed on, whereas a key pressed outside play
    // leaves keyStates as it was.
    const GamepadKeys before = gamepadKeys;
    press(gamepadKeys, key, held);
    for (const auto& [padKey, gameKey] : padMapping) {
        // A key let go under a popup must not stay held when play goes on.
        if (stageRunning || (before.*padKey && !(gamepadKeys.*padKey))) {
            keyStates.*gameKey = gamepadKeys.*padKey;
        }
    }
}

} // namespace quorvane
