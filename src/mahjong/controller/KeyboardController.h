#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

/// The hardware back and menu keys. The runtime's own handling of every key press is always
/// suppressed, so the back key never ends the app by itself; each screen sets what back and
/// menu do. While a screen transition runs the keys do nothing.
class KeyboardController {
public:
    /// An action of a key; an empty one means the key does nothing.
    using Action = std::function<void()>;

    /// Set by navigation while a screen transition runs.
    bool animationInProgress = false;
    /// The actions of each key; the first element is the current one.
    std::vector<Action> backFunction;
    std::vector<Action> menuFunction;

    std::shared_ptr<events::EventDispatcher> dispatcher;

    /// `keySource` is where the runtime's "keyDown" notifications arrive (the native stage);
    /// it must outlive the controller.
    explicit KeyboardController(events::EventDispatcher* keySource = nullptr)
        : keySource_(keySource) {}
    KeyboardController(const KeyboardController&) = delete;
    KeyboardController& operator=(const KeyboardController&) = delete;

    /// Starts listening for key presses, for the whole run.
    void postConstruct();

    /// Replaces both keys' actions (either may be empty).
    void setKeyboardMapping(Action backAction, Action menuAction);
    /// Puts an action on top of each key's stack.
    void addKeyboardMapping(Action backAction, Action menuAction);
    /// Drops the top action of each stack that has one.
    void removeKeyboardMapping();

    void onKeyDown(events::Event& event);

private:
    static void runTop(const std::vector<Action>& stack);

    events::EventDispatcher* keySource_;
    runtime::Connection listener_;
};
