/*
 * Turns SDL events into touch and key calls on the engine's dispatcher and into background and
 * foreground calls on Lifecycle. pump drains the queue through handle, which filters each event
 * and sends mouse and finger positions on through pointer. The mouseDown_ flag ties a press, its
 * moves and its release into one touch, so strays without a press are dropped.
 */
#include "desktop/WindowInput.h"

#include "desktop/Lifecycle.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"

namespace desktop {

namespace {
// Touch ids must not collide: the mouse keeps 0, and SDL's finger 0 becomes 1.
constexpr intptr_t kMousePointer = 0;
constexpr intptr_t kFingerBase = 1;  // fingers are 1 + SDL's finger id

enum Phase { kBegan, kMoved, kEnded, kCancelled };

engine::EventDispatcher& input() { return engine::Director::getInstance().getEventDispatcher(); }

// KEY_NONE marks a key the engine has no use for; handle drops it.
engine::KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return engine::KeyCode::KEY_BACK;
        case SDLK_SPACE: return engine::KeyCode::KEY_SPACE;
        case SDLK_RETURN: return engine::KeyCode::KEY_ENTER;
        default: return engine::KeyCode::KEY_NONE;
    }
}
}  // namespace

void WindowInput::pointer(intptr_t id, float x, float y, int phase) {
    engine::Vec2 world;
    toWorld_(x, y, world);  // a finger dragged off the picture keeps its world position
    // Kept because a focus event carries no position, yet cancelling the touch needs one.
    if (id == kMousePointer) lastMouse_ = world;
    switch (phase) {
        case kBegan: input().handleTouchBegan(id, world); break;
        case kMoved: input().handleTouchMoved(id, world); break;
        case kEnded: input().handleTouchEnded(id, world); break;
        default: input().handleTouchCancelled(id, world); break;
    }
}

bool WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mirror a finger as mouse events under this id; letting them through would
            // report the same finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            pointer(kMousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y), kBegan);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            pointer(kMousePointer, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), kMoved);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            pointer(kMousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y), kEnded);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: touches that SDL makes from the mouse are already handled as mouse
            // events.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const int phase = e.type == SDL_FINGERDOWN ? kBegan : e.type == SDL_FINGERUP ? kEnded : kMoved;
            // Positions come as fractions, so x = 0.5 in a window 540 wide is 270. setWindowSize
            // must have been called, or every finger lands at 0, 0.
            pointer(kFingerBase + static_cast<intptr_t>(e.tfinger.fingerId), e.tfinger.x * windowW_,
                    e.tfinger.y * windowH_, phase);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const engine::KeyCode code = keyOf(e.key.keysym.sym);
            if (code == engine::KeyCode::KEY_NONE || e.key.repeat) break;
            input().handleKey(code, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Clearing the flag also makes the later button release a stray, so the
                    // cancelled touch is not ended a second time.
                    if (mouseDown_) {  // the finger is gone with the focus
                        mouseDown_ = false;
                        input().handleTouchCancelled(kMousePointer, lastMouse_);
                    }
                    lifecycle_.enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_SHOWN: lifecycle_.enterForeground(); break;
                case SDL_WINDOWEVENT_CLOSE: return false;
                default: break;
            }
            break;
        default: break;
    }
    return true;
}

bool WindowInput::pump() {
    SDL_Event e;
    // handle comes first in the loop's condition, so events queued behind a quit are still
    // delivered, and one false result sticks.
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) keepGoing = handle(e) && keepGoing;
    return keepGoing;
}

}  // namespace desktop
