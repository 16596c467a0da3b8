#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/runtime/Lifetime.h"

namespace testsupport {
struct Events;
}

namespace events {

/// Identifies one registered listener; 0 is never handed out.
using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

/// Synchronous, re-entrant event delivery. A send returns after every listener of the type
/// ran, in registration order; an event sent from inside a listener is delivered completely
/// before that listener goes on. Each send works on a snapshot of the listener list: a
/// listener added during a send is not called by it, and one removed during a send is not
/// called after its removal. The dispatcher may be destroyed by one of its own listeners.
///
/// addEventListener returns the listener's Connection: the owner of the listener keeps it,
/// and the listener goes when the connection does. A listener meant to stay for the
/// dispatcher's whole life (an object listening to itself) is released.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    runtime::Connection addEventListener(const std::string& type, Listener listener);
    /// Removes every listener of `type`, or every listener at all when `type` is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    /// Sends `event` to this object's listeners of its type (target and current target are
    /// this object). Display objects extend this with bubbling through their parents.
    virtual void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    /// Builds a plain Event and sends it.
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    /// Runs this object's listeners of the event's type, as currentTarget.
    void invokeListeners(Event& event);

private:
    friend struct testsupport::Events;
    /// Removes one listener; an unknown id is ignored.
    void removeEventListener(const std::string& type, ListenerId id);

    struct Entry {
        ListenerId id;
        Listener fn;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    // Held apart from the dispatcher so that a connection outliving it can tell.
    struct Table {
        std::map<std::string, EntryList, std::less<>> lists;
        void remove(const std::string& type, ListenerId id);
    };
    std::shared_ptr<Table> listeners_ = std::make_shared<Table>();
    ListenerId nextId_ = 1;
};

}  // namespace events
