#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace display {

EventDispatcher::~EventDispatcher() {
    // Sends still in progress hold their own snapshots; mark every entry so none of them is
    // called once its owner is gone.
    removeEventListeners();
    *alive_ = false;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId_++;
    listeners_[type].push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    EntryList& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
    if (pos == list.end()) return;
    (*pos)->removed = true;
    list.erase(pos);
    if (list.empty()) listeners_.erase(it);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto markAll = [](const EntryList& list) {
        for (const auto& e : list) e->removed = true;
    };
    if (type.empty()) {
        for (const auto& [key, list] : listeners_) markAll(list);
        listeners_.clear();
        return;
    }
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    markAll(it->second);
    listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return listeners_.find(type) != listeners_.end();
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (event.target() == nullptr) event.setTarget(this);
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    // The snapshot keeps every entry (and its function) alive for the whole send, even when
    // the listener removes itself or destroys this dispatcher while it runs.
    const EntryList snapshot = it->second;
    const std::shared_ptr<bool> alive = alive_;
    for (const auto& entry : snapshot) {
        if (!*alive || event.immediatePropagationStopped()) return;
        if (entry->removed) continue;
        // A nested send on another object may have changed it.
        event.setCurrentTarget(this);
        entry->fn(event);
    }
}

}  // namespace display
