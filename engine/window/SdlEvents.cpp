/*
 * Drains SDL's event queue once per call and turns each event into an engine notification or an
 * Input event. Input is looked up on every pump; when there is none, key, mouse and finger events
 * are discarded while quit, focus and pause still reach the engine. mouseTouching_ persists
 * between pumps and links the branches: while the left button is held, the mouse plays a finger
 * and real finger events are ignored.
 */
#include "engine/window/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

namespace engine {

namespace {
// Letters, digits and function keys are mapped by offset, which requires KeyCode to list each of
// these runs contiguously in the same order: SDLK_d is 3 past SDLK_a, so it becomes A + 3. Keys
// are SDL keycodes, so they follow the keyboard layout rather than physical position. Anything
// unlisted gives None, which Pump drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Renumbers SDL's left, middle, right order to left 0, right 1, middle 2. Other buttons give -1,
// which Pump filters out.
int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

void SdlEvents::Pump() {
    Input* input = Engine::FindSystem<Input>();
    // Read once per pump, so all events in this batch are flipped with the same height. At height
    // 600, SDL's y = 0 becomes 600 and y = 450 becomes 150.
    const float height = static_cast<float>(window_.Height());
    // SDL counts y from the top; the engine counts screen pixels from the bottom.
    auto screen = [&](float x, float y) { return Vector2{x, height - y}; };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                engine_.Quit();
                break;
            case SDL_WINDOWEVENT:
                // Focus and pause are reported separately: losing focus alone doesn't pause,
                // minimizing does.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SendApplicationFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SendApplicationFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SendApplicationPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SendApplicationPause(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system repeats key-down while a key is held; dropping repeats leaves one
                // press and one release.
                if (input && !event.key.repeat) {
                    KeyCode key = ToKeyCode(event.key.keysym.sym);
                    if (key != KeyCode::None)
                        input->PushEvent(InputEvent::KeyEvent(key, event.type == SDL_KEYDOWN));
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also synthesizes mouse events from touches, marked with this id. Letting
                // them through would report one touch twice, as a real finger and as the mouse
                // finger.
                if (input && event.motion.which != SDL_TOUCH_MOUSEID) {
                    Vector2 at = screen(event.motion.x, event.motion.y);
                    input->PushEvent(InputEvent::MouseMoveEvent(at));
                    // A mouse hovering with no button held is no touch, so moves are sent only
                    // between Began and Ended.
                    if (mouseTouching_)
                        input->PushEvent(InputEvent::TouchEvent(kMouseFinger, TouchPhase::Moved, at));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (input && event.button.which != SDL_TOUCH_MOUSEID && ToButton(event.button.button) >= 0) {
                    Vector2 at = screen(event.button.x, event.button.y);
                    bool down = event.type == SDL_MOUSEBUTTONDOWN;
                    // The position goes first, so the button event that follows applies at the
                    // click point even if no motion event came before it.
                    input->PushEvent(InputEvent::MouseMoveEvent(at));
                    input->PushEvent(InputEvent::MouseButtonEvent(ToButton(event.button.button), down));
                    // Only a change of state produces a touch event, which keeps Began and Ended
                    // paired: a release whose press was never recorded, for instance while there
                    // was no Input, sends no Ended.
                    if (ToButton(event.button.button) == 0 && down != mouseTouching_) {
                        mouseTouching_ = down;
                        input->PushEvent(InputEvent::TouchEvent(
                            kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, at));
                    }
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (input && !mouseTouching_) {  // a real touch screen; the mouse finger stays apart
                    TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                       : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                    : TouchPhase::Moved;
                    // SDL gives finger positions as fractions of the window, so they are scaled to
                    // pixels before the flip. In an 800 by 600 window, (0.25, 0.25) becomes (200,
                    // 150) and then (200, 450).
                    Vector2 at = screen(event.tfinger.x * window_.Width(), event.tfinger.y * height);
                    input->PushEvent(
                        InputEvent::TouchEvent(static_cast<int>(event.tfinger.fingerId), phase, at));
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
