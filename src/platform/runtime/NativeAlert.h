#pragma once

// Native confirmation dialogs.
//
// show() returns at once; the dialog opens between frames (a 0 ms runtime timer) and the
// request's onClose runs, on the UI thread, with the index of the pressed button, or -1 when
// the dialog was dismissed without one. Where dialogs are unsupported (tests run in this "no
// native dialogs" mode unless they install a presenter) isSupported() is false and show()
// must not be called.
//
// One dialog at a time: a request made while another is waiting or open is dropped with a log
// line, so repeated presses of a key that asks a question never stack up identical dialogs.
//
// On the desktop the presenter is SDL's message box, which blocks the loop while it is open;
// afterModal runs when it closes, so the host can forget the time the dialog stood open and the
// game's clocks do not jump. The keys pressed while it stood open were meant for the dialog:
// they are dropped, never handed to the game afterwards. Enter answers with the first button,
// Escape with the last (the cancelling one).

#include <SDL_messagebox.h>

#include <functional>
#include <string>
#include <vector>

namespace runtime {

class NativeAlert {
public:
    struct Request {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int pressed)> onClose;
        /// The button that Escape presses; -1: the last one.
        int cancelButton = -1;
    };
    /// Shows `request` and calls `done` with the pressed button (or -1), now or later.
    using Presenter = std::function<void(const Request& request, std::function<void(int)> done)>;

    /// Shows an SDL message box and gives the pressed button id (SDL_ShowMessageBox).
    using ShowMessageBox = std::function<int(const SDL_MessageBoxData& data, int& pressed)>;

    static bool isSupported();
    /// Whether a dialog is waiting to open or open.
    static bool isOpen();
    /// Installs the presenter; an empty one switches native dialogs off.
    static void setPresenter(Presenter presenter);
    /// Runs after a blocking dialog has closed.
    static void setAfterModal(std::function<void()> fn);
    static void show(Request request);

    /// SDL's message box over `parent`, titled with the window's title (the game's name); the
    /// request's title heads its text. `show` stands in for SDL_ShowMessageBox in tests.
    static Presenter sdlMessageBox(SDL_Window* parent, ShowMessageBox show = {});
    /// Drops the key and text events waiting in SDL's queue.
    static void discardQueuedKeys();
};

}  // namespace runtime
