#pragma once
// Window events into the engine: the mouse is one finger (touch id 0 while no other is down),
// touch-screen fingers are their own; Escape and Backspace are the BACK key; minimising or losing
// focus sends the application to the background and restoring or regaining focus brings it back;
// closing the window asks the loop to end.
#include <functional>

#include <SDL.h>

#include "engine/core/Types.h"

namespace desktop {

class Lifecycle;

class WindowInput {
public:
    // Maps window pixels (SDL's mouse coordinates) to world points; false outside the picture.
    using ToWorld = std::function<bool(float windowX, float windowY, engine::Vec2& world)>;
    WindowInput(Lifecycle& lifecycle, ToWorld toWorld) : lifecycle_(lifecycle), toWorld_(std::move(toWorld)) {}

    // Handles one event; false when it asks the application to quit.
    bool handle(const SDL_Event& event);
    // Polls and handles every pending event; false once quitting was asked.
    bool pump();
    // The window's size in pixels as SDL reports mouse positions in it (for touch-screen events,
    // which come as fractions of the window).
    void setWindowSize(int w, int h) {
        windowW_ = w;
        windowH_ = h;
    }

private:
    void pointer(intptr_t id, float x, float y, int phase);

    Lifecycle& lifecycle_;
    ToWorld toWorld_;
    bool mouseDown_ = false;
    engine::Vec2 lastMouse_;
    int windowW_ = 0, windowH_ = 0;
};

}  // namespace desktop
