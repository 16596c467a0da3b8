#pragma once

// The one place where SDL's input and lifecycle events become the game's.
//
// Mouse: the left button is touch 0. A second finger for pinching is simulated by the right
// button, or by holding Ctrl while dragging: touch 1 then moves mirrored around the window's
// centre, so dragging towards the centre pinches in and away from it spreads out. Real touch
// screens send their fingers as touches 2 and up. Keys: Escape, Backspace and the phone's back
// key send KeyboardEvent::BACK, F1 and the Menu key send KeyboardEvent::MENU, on the engine's
// native stage. Minimising the window (or the phone app going to the background) sends
// "deactivate", restoring it "activate", once per change. A turned display sends
// "orientationChange". The pointer shows the system's hand while it is over a button that asks
// for it and the arrow elsewhere; during a press it keeps the cursor it had when the press began.

#include <SDL.h>

#include "platform/display/DisplayEngine.h"
#include "platform/display/PointerCursor.h"

namespace display {

class DesktopInput {
public:
    /// `pixelsPerUnit` converts window pixels to stage units; `windowW`/`windowH` in pixels.
    DesktopInput(DisplayEngine& engine, double pixelsPerUnit, int windowW, int windowH);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    /// Handles one SDL event; returns false when the event asks the program to quit.
    bool handle(const SDL_Event& event);
    bool active() const { return active_; }
    /// The cursor the pointer shows now.
    PointerCursor cursor() const { return cursor_; }
    /// Decides the cursor again for a pointer that stands still while the screen changes
    /// under it (once a frame).
    void refreshCursor();

private:
    void mouseDown(int x, int y, bool mirrored);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);
    void mirrorChanged(bool on, int x, int y);
    void key(SDL_Keycode code);
    void setActive(bool active);
    void report(int id, TouchPhase phase, double px, double py);
    void updateCursor(int x, int y);

    DisplayEngine& engine_;
    double ppu_;
    int windowW_, windowH_;
    bool down_ = false;
    bool mirrored_ = false;
    bool active_ = true;
    PointerCursor cursor_ = PointerCursor::Arrow;
    // Until the first SDL cursor is set the window shows whatever the system's default is.
    bool cursorShown_ = false;
    SDL_Cursor* arrowCursor_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
};

}  // namespace display
