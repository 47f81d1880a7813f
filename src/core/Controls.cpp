#include "core/GameManager.h"

namespace quorvane {
namespace {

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
        if (key == GamepadKey::Pause) {
            pauseFromGamepad();
        }
    }
}

void GameManager::setGamepadKey(GamepadKey key, bool held) {
    lastKeyCode = key;
    press(gamepadKeys, key, held);
    if (stageRunning) {
        keyStates.left = gamepadKeys.left;
        keyStates.right = gamepadKeys.right;
        keyStates.down = gamepadKeys.down;
        keyStates.up = gamepadKeys.up;
        keyStates.fire = gamepadKeys.a;
        keyStates.jump = gamepadKeys.b;
    }
}

} // namespace quorvane
