/*
 * Translates SDL events into touches, key events and activity changes for the display engine.
 * handle sorts the events; pointer input goes through report, which converts window pixels to
 * stage units and queues a touch. A mouse press can carry a second, mirrored touch, and down_ and
 * mirrored_ record which of the two are running so that each BEGAN gets its matching ENDED. Keys
 * and activity changes are dispatched on the native stage at once.
 */
#include "platform/display/DesktopInput.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/TouchPhase.h"

namespace display {

namespace {
// Touch ids: the mouse and its mirror have fixed ones, and fingers are numbered after them so they
// do not collide.
constexpr int kMouse = 0;
constexpr int kMirror = 1;
constexpr int kFirstFinger = 2;
}  // namespace

DesktopInput::DesktopInput(DisplayEngine& engine, double pixelsPerUnit, int windowW, int windowH)
    : engine_(engine),
      ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0),
      windowW_(windowW),
      windowH_(windowH) {}

DesktopInput::~DesktopInput() {
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    if (handCursor_) SDL_FreeCursor(handCursor_);
}

void DesktopInput::refreshCursor() {
    // With the pointer outside the program's windows there is no position to test.
    if (SDL_GetMouseFocus() == nullptr) return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    updateCursor(x, y);
}

void DesktopInput::updateCursor(int x, int y) {
    // The cursor keeps its shape during a press; mouseUp brings it up to date.
    if (down_) return;
    const PointerCursor wanted = pointerCursorAt(*engine_.stage(), x / ppu_, y / ppu_);
    if (cursorShown_ && wanted == cursor_) return;
    cursor_ = wanted;
    // Without a video system (tests) there is no pointer to draw.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // A reference to the member, so the cursor created below is kept for reuse and freed by the
    // destructor.
    SDL_Cursor*& cursor = wanted == PointerCursor::Hand ? handCursor_ : arrowCursor_;
    if (!cursor) {
        cursor = SDL_CreateSystemCursor(wanted == PointerCursor::Hand ? SDL_SYSTEM_CURSOR_HAND
                                                                      : SDL_SYSTEM_CURSOR_ARROW);
    }
    if (cursor) SDL_SetCursor(cursor);
    // If creation failed this stays false, and the next call tries again even when the wanted
    // shape is the same.
    cursorShown_ = cursor != nullptr;
}

void DesktopInput::report(int id, TouchPhase phase, double px, double py) {
    engine_.touchProcessor().enqueue(id, phase, px / ppu_, py / ppu_);
}

// Returns false only for a quit request, which tells the caller to stop.
bool DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; they are dropped because the
            // finger events below already cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
                mouseDown(e.button.x, e.button.y, ctrl || e.button.button == SDL_BUTTON_RIGHT);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) mouseMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) mouseUp(e.button.x, e.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                                     : e.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                              : TouchPhase::MOVED;
            // Finger positions arrive as fractions of the window, so 0.5 in a window 800 wide
            // becomes pixel 400. A finger id of 1005 becomes touch 7.
            report(kFirstFinger + static_cast<int>(e.tfinger.fingerId % 1000), phase,
                   e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                // Repeated key-downs while Ctrl is held do nothing here, as mirrorChanged ignores
                // a state it already has.
                mirrorChanged(true, x, y);
            }
            // A held key sends one event, not a stream of repeats.
            if (!e.key.repeat) key(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                mirrorChanged(false, x, y);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) setActive(false);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) setActive(true);
            break;
        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                engine_.nativeStage().dispatchEventWith(Event::ORIENTATION_CHANGE);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        default:
            break;
    }
    return true;
}

void DesktopInput::mouseDown(int x, int y, bool mirrored) {
    // A second button pressed during a press is ignored, so the mouse touch does not begin twice.
    if (down_) return;
    down_ = true;
    report(kMouse, TouchPhase::BEGAN, x, y);
    mirrored_ = mirrored;
    // The mirror point is reflected through the window's centre: in an 800 x 600 window, (100, 50)
    // gives (700, 550).
    if (mirrored_) report(kMirror, TouchPhase::BEGAN, windowW_ - x, windowH_ - y);
}

void DesktopInput::mouseMove(int x, int y) {
    updateCursor(x, y);
    if (!down_) return;
    report(kMouse, TouchPhase::MOVED, x, y);
    if (mirrored_) report(kMirror, TouchPhase::MOVED, windowW_ - x, windowH_ - y);
}

void DesktopInput::mouseUp(int x, int y) {
    if (!down_) return;
    // Must be cleared before updateCursor below, which returns early during a press.
    down_ = false;
    report(kMouse, TouchPhase::ENDED, x, y);
    if (mirrored_) report(kMirror, TouchPhase::ENDED, windowW_ - x, windowH_ - y);
    mirrored_ = false;
    updateCursor(x, y);
}

// Lets Ctrl add or end the second touch in the middle of a press; without a press it has no
// effect.
void DesktopInput::mirrorChanged(bool on, int x, int y) {
    if (!down_ || on == mirrored_) return;
    mirrored_ = on;
    report(kMirror, on ? TouchPhase::BEGAN : TouchPhase::ENDED, windowW_ - x, windowH_ - y);
}

void DesktopInput::key(SDL_Keycode code) {
    // Keys not mapped below keep their SDL key code.
    std::uint32_t keyCode = static_cast<std::uint32_t>(code);
    if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
        keyCode = KeyboardEvent::BACK;
    } else if (code == SDLK_F1 || code == SDLK_MENU || code == SDLK_APPLICATION) {
        keyCode = KeyboardEvent::MENU;
    }
    KeyboardEvent event(keyCode);
    engine_.nativeStage().dispatchEvent(event);
}

void DesktopInput::setActive(bool active) {
    // Minimizing and going to the background may both report the same change; only the first is
    // passed on.
    if (active == active_) return;
    active_ = active;
    // Running touches are cancelled before listeners hear of the deactivation.
    if (!active) engine_.touchProcessor().cancelTouches();
    engine_.nativeStage().dispatchEventWith(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

}  // namespace display
