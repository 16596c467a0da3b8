#pragma once

// Native confirmation dialogs.
//
// show() returns at once; the dialog opens between frames (a 0 ms runtime timer) and the
// request's onClose runs, on the UI thread, with the index of the pressed button, or -1 when
// the dialog was dismissed without one. Where dialogs are unsupported (tests run in this "no
// native dialogs" mode unless they install a presenter) isSupported() is false and show()
// must not be called.
//
// On the desktop the presenter is SDL's message box, which blocks the loop while it is open;
// afterModal runs when it closes, so the host can forget the time the dialog stood open and the
// game's clocks do not jump.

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
    };
    /// Shows `request` and calls `done` with the pressed button (or -1), now or later.
    using Presenter = std::function<void(const Request& request, std::function<void(int)> done)>;

    static bool isSupported();
    /// Installs the presenter; an empty one switches native dialogs off.
    static void setPresenter(Presenter presenter);
    /// Runs after a blocking dialog has closed.
    static void setAfterModal(std::function<void()> fn);
    static void show(Request request);

    /// SDL's message box over the program's window.
    static Presenter sdlMessageBox();
};

}  // namespace runtime
