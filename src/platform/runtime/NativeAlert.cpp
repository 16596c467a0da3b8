/*
 * Asks the user one question at a time through a replaceable presenter. show() claims a
 * process-wide open flag and queues a call on the runtime clock; that call hands the request to
 * the presenter, whose done callback releases the flag and passes the answer on. The SDL presenter
 * blocks inside that call, so it cleans up after the box before it reports the answer.
 */
#include "platform/runtime/NativeAlert.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "platform/runtime/Console.h"
#include "platform/runtime/Timeline.h"

namespace runtime {

namespace {

struct AlertState {
    NativeAlert::Presenter presenter;
    std::function<void()> afterModal;
    bool open = false;
};

AlertState& state() {
    static AlertState s;
    return s;
}

}  // namespace

bool NativeAlert::isSupported() {
    return static_cast<bool>(state().presenter);
}

bool NativeAlert::isOpen() {
    return state().open;
}

void NativeAlert::setPresenter(Presenter presenter) {
    state().presenter = std::move(presenter);
    // A dialog the previous presenter has not answered would otherwise keep the flag set, and
    // show() would refuse every later request.
    state().open = false;
}

void NativeAlert::setAfterModal(std::function<void()> fn) {
    state().afterModal = std::move(fn);
}

void NativeAlert::show(Request request) {
    if (!isSupported()) {
        Console::log("NativeAlert", "native dialogs are not supported here");
        return;
    }
    if (state().open) {
        Console::log("NativeAlert",
                     "a dialog is open already: \"" + request.title + "\" is not shown");
        return;
    }
    // Set before the call is queued, so a second show() in the same frame is already refused.
    state().open = true;
    // Shared because the request must outlive show() and, when a presenter answers later, the
    // queued call too.
    auto shared = std::make_shared<Request>(std::move(request));
    Timeline::instance().runtimeClock().delayedCallMs(0, [shared] {
        // Looked up only now, since setPresenter() may have run after show(). The local copy keeps
        // the callable alive if it is replaced while it runs.
        Presenter presenter = state().presenter;
        if (!presenter) {
            state().open = false;
            return;
        }
        presenter(*shared, [shared](int pressed) {
            // Released before onClose runs, so that callback can itself show() the next question.
            state().open = false;
            if (shared->onClose) shared->onClose(pressed);
        });
    });
}

void NativeAlert::discardQueuedKeys() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    // Pumping first moves input still held by the system into SDL's queue, where the flush can
    // reach it.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
}

NativeAlert::Presenter NativeAlert::sdlMessageBox(SDL_Window* parent, ShowMessageBox show) {
    if (!show) {
        show = [](const SDL_MessageBoxData& data, int& pressed) {
            return SDL_ShowMessageBox(&data, &pressed);
        };
    }
    return [parent, show](const Request& request, std::function<void(int)> done) {
        std::vector<SDL_MessageBoxButtonData> buttons;
        const int count = static_cast<int>(request.buttons.size());
        // With three buttons, a cancelButton of 1 is kept, while -1 or 3 falls back to 2. With no
        // buttons this is -1 and matches none.
        const int cancel = request.cancelButton >= 0 && request.cancelButton < count
                               ? request.cancelButton
                               : count - 1;
        // SDL lays buttons out right to left on some systems; the ids keep the order we mean.
        for (std::size_t i = 0; i < request.buttons.size(); ++i) {
            SDL_MessageBoxButtonData button{};
            button.buttonid = static_cast<int>(i);
            // Borrowed, not copied: the request's strings must stay unchanged until show returns.
            button.text = request.buttons[i].c_str();
            if (i == 0) button.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            if (static_cast<int>(i) == cancel)
                button.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            buttons.push_back(button);
        }
        // SDL's box shows its title only in the window frame: the question heads the text.
        const std::string text =
            request.title.empty() ? request.message : request.title + "\n\n" + request.message;
        const char* windowTitle = parent ? SDL_GetWindowTitle(parent) : "";
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION;
        data.window = parent;
        data.title = windowTitle;
        data.message = text.c_str();
        data.numbuttons = static_cast<int>(buttons.size());
        data.buttons = buttons.data();
        int pressed = -1;
        if (show(data, pressed) != 0) {
            Console::log("NativeAlert", std::string("cannot show the dialog: ") + SDL_GetError());
            pressed = -1;
        }
        // Must come before done, whose callback may return control to code that reads the queue.
        discardQueuedKeys();
        if (state().afterModal) state().afterModal();
        done(pressed);
    };
}

}  // namespace runtime
