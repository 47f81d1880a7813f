/*
 * Declares the adapter between SDL's events and the host. The caller passes each event to handle,
 * which picks a private handler by type; setKey serves both the keyboard and the pad, and
 * mousePoint serves each mouse handler.
 */
#pragma once

#include "desktop/Host.h"
#include "engine/scene/Touch.h"

#include <SDL.h>

namespace quorvane {

/// Turns the window's events into the touches, keys and lifecycle calls of a phone.
class Events {
public:
    explicit Events(Host& host) : host(host) {}

    void handle(const SDL_Event& event);

private:
    void onWindow(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onMouseMotion(const SDL_MouseMotionEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void onPadButton(const SDL_ControllerButtonEvent& event);
    void onPadAxis(const SDL_ControllerAxisEvent& event);
    void setKey(Key key, bool down);
    engine::Vec2 mousePoint(int x, int y);

    // Kept by reference, so the host must outlive this object.
    Host& host;
};

} // namespace quorvane
