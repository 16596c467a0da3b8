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
};

AlertState& state() {
    static AlertState s;
    return s;
}

}  // namespace

bool NativeAlert::isSupported() { return static_cast<bool>(state().presenter); }

void NativeAlert::setPresenter(Presenter presenter) { state().presenter = std::move(presenter); }

void NativeAlert::setAfterModal(std::function<void()> fn) { state().afterModal = std::move(fn); }

void NativeAlert::show(Request request) {
    if (!isSupported()) {
        Console::log("[NativeAlert] native dialogs are not supported here");
        return;
    }
    auto shared = std::make_shared<Request>(std::move(request));
    Timeline::instance().runtimeClock().delayedCallMs(0, [shared] {
        Presenter presenter = state().presenter;
        if (!presenter) return;
        presenter(*shared, [shared](int pressed) {
            if (shared->onClose) shared->onClose(pressed);
        });
    });
}

NativeAlert::Presenter NativeAlert::sdlMessageBox() {
    return [](const Request& request, std::function<void(int)> done) {
        std::vector<SDL_MessageBoxButtonData> buttons;
        // SDL lays buttons out right to left on some systems; the ids keep the order we mean.
        for (std::size_t i = 0; i < request.buttons.size(); ++i) {
            SDL_MessageBoxButtonData button{};
            button.buttonid = static_cast<int>(i);
            button.text = request.buttons[i].c_str();
            if (i == 0) button.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            if (i + 1 == request.buttons.size()) button.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            buttons.push_back(button);
        }
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION;
        data.window = SDL_GL_GetCurrentWindow();
        if (data.window == nullptr) data.window = SDL_GetKeyboardFocus();
        data.title = request.title.c_str();
        data.message = request.message.c_str();
        data.numbuttons = static_cast<int>(buttons.size());
        data.buttons = buttons.data();
        int pressed = -1;
        if (SDL_ShowMessageBox(&data, &pressed) != 0) {
            Console::log(std::string("[NativeAlert] cannot show the dialog: ") + SDL_GetError());
            pressed = -1;
        }
        if (state().afterModal) state().afterModal();
        done(pressed);
    };
}

}  // namespace runtime
