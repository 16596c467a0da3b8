#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace testsupport {

/// Ways of the event core that the program itself does not take, for cases that pin down how
/// dispatch answers them: removing a listener by its id (the program lets its connections
/// go instead) and stopping an event even for the current object's remaining listeners.
struct Events {
    /// Removes one listener; an unknown id is ignored.
    static void removeEventListener(events::EventDispatcher& dispatcher, const std::string& type,
                                    events::ListenerId id) {
        dispatcher.removeEventListener(type, id);
    }
    /// Stops the event at once, even for the rest of the current object's listeners.
    static void stopImmediatePropagation(events::Event& event) { event.stopImmediatePropagation(); }
};

}  // namespace testsupport
