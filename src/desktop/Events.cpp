/*
 * Sorts SDL events by type and passes them to the host. Keyboard keys and the pad's back button go
 * through setKey to the keyboard, other pad buttons and the stick go to the gamepad, and mouse and
 * fingers become touches in design coordinates. Window events start and stop the runtime's loop.
 * Whatever is held is let go when the window is hidden or loses the focus, since the matching
 * release may never arrive here.
 */
#include "desktop/Events.h"

#include "core/Prelude.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Input.h"

#include <map>

namespace quorvane {
namespace {

// The touch id of the mouse, so that its press, moves and release belong to one touch.
constexpr int mouseFinger = -1;
// Half the axis range, 16383 of 32767. The stick must go past it, so a slight wobble near the
// centre counts as no direction.
constexpr int stickThreshold = SDL_JOYSTICK_AXIS_MAX / 2;

// Looked up by key symbol, so X and Z follow the keyboard layout rather than a fixed place on the
// board. Two symbols lead to Back.
const std::map<SDL_Keycode, Key> keyboardKeys{
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}, {SDLK_x, Key::Jump},      {SDLK_z, Key::Fire},
    {SDLK_c, Key::GetOff},  {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back},
};

// The pad's back button has no entry because onPadButton sends it to the keyboard's Back.
const std::map<int, GamepadKey> padKeys{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadKey::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadKey::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadKey::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadKey::Down},
    {SDL_CONTROLLER_BUTTON_A, GamepadKey::A},
    {SDL_CONTROLLER_BUTTON_B, GamepadKey::B},
    {SDL_CONTROLLER_BUTTON_X, GamepadKey::X},
    {SDL_CONTROLLER_BUTTON_Y, GamepadKey::Y},
    {SDL_CONTROLLER_BUTTON_START, GamepadKey::Pause},
};

} // namespace

void Events::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: host.runtime.quit(); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    case SDL_MOUSEMOTION: onMouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL: onWheel(event.wheel); break;
    case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: onPadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: onPadAxis(event.caxis); break;
    // SDL reports buttons and axes only for an opened controller. Here "which" is a device index,
    // but on removal it is an instance id, hence the lookup there.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // Without this, a direction held while the pad was unplugged could stay down.
        host.gamepad.releaseAll();
        break;
    default: break;
    }
}

// Losing the focus only lets go of the input; hiding the window also stops the loop. The release
// comes first, so the game hears of it before it enters the background.
void Events::onWindow(const SDL_WindowEvent& event) {
    const bool hides = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool shows = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       event.event == SDL_WINDOWEVENT_SHOWN;
    if (hides || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        host.keyboard.releaseAll();
        host.gamepad.releaseAll();
        host.runtime.input().cancelTouches();
    }
    // One change of the window can bring several events, such as minimized and hidden. Asking
    // whether the loop runs lets only the first of them act.
    if (hides && host.runtime.isLoopRunning()) {
        host.runtime.enterBackground();
    } else if (shows && !host.runtime.isLoopRunning()) {
        host.runtime.enterForeground();
    }
}

void Events::onKey(const SDL_KeyboardEvent& event) {
    // Repeats of a held key are dropped, so one hold gives one press.
    if (const auto key = keyboardKeys.find(event.keysym.sym); key != keyboardKeys.end() && !event.repeat) {
        setKey(key->second, event.state == SDL_PRESSED);
    }
}

void Events::setKey(Key key, bool down) {
    down ? host.keyboard.press(key) : host.keyboard.release(key);
}

// Turns window coordinates into fractions before the display maps them to the design: x = 240 in a
// window 960 wide is 0.25. SDL gives fingers as such fractions already, so onFinger needs no
// division.
Vec2 Events::mousePoint(int x, int y) {
    const Display& display = host.runtime.display();
    const Size window = display.windowSize();
    return display.toDesign({static_cast<float>(x) / window.width, static_cast<float>(y) / window.height},
                            windowSize());
}

void Events::onMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also makes mouse events out of touches. They are left out because onFinger has handled
    // the same touch.
    if (event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID) {
        const TouchPhase phase = event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
        host.runtime.input().touch(phase, {mouseFinger, mousePoint(event.x, event.y)});
    }
}

// Passes moves on with or without a button held.
void Events::onMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID) {
        host.runtime.input().touch(TouchPhase::Moved, {mouseFinger, mousePoint(event.x, event.y)});
    }
}

// Folds both axes into one amount: a turn of 1 to the right gives -1, just like a turn of 1 down.
void Events::onWheel(const SDL_MouseWheelEvent& event) {
    host.runtime.input().turnWheel(mousePoint(event.mouseX, event.mouseY), event.preciseY - event.preciseX);
}

void Events::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but they are nowhere on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        const Vec2 point = host.runtime.display().toDesign({event.x, event.y}, windowSize());
        host.runtime.input().touch(phase, {static_cast<int>(event.fingerId), point});
    }
}

void Events::onPadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button == SDL_CONTROLLER_BUTTON_BACK) {
        setKey(Key::Back, event.state == SDL_PRESSED);
    } else if (const auto key = padKeys.find(event.button); key != padKeys.end()) {
        host.gamepad.set(key->second, Gamepad::Control::Button, event.state == SDL_PRESSED);
    }
}

// The stick only runs: up would jump and dismount, and down drop through planks, at the slightest slant.
void Events::onPadAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Both directions are set at each motion, Left first, so a flick from left to right
        // releases Left before Right goes down. A value of -20000 holds Left, and 0 releases both.
        host.gamepad.set(GamepadKey::Left, Gamepad::Control::Stick, event.value < -stickThreshold);
        host.gamepad.set(GamepadKey::Right, Gamepad::Control::Stick, event.value > stickThreshold);
    }
}

} // namespace quorvane
