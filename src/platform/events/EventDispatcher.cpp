#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace events {

EventDispatcher::~EventDispatcher() {
    // Sends still in progress hold their own snapshots; marking every entry removed keeps
    // them from calling any listener, or touching this object, once it is gone.
    removeEventListeners();
}

runtime::Connection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId_++;
    listeners_->lists[type].push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return runtime::Connection(id, [table = std::weak_ptr<Table>(listeners_), type, id] {
        if (auto t = table.lock()) t->remove(type, id);
    });
}

void EventDispatcher::Table::remove(const std::string& type, ListenerId id) {
    auto it = lists.find(type);
    if (it == lists.end()) return;
    EntryList& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
    if (pos == list.end()) return;
    (*pos)->removed = true;
    list.erase(pos);
    if (list.empty()) lists.erase(it);
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    listeners_->remove(type, id);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto markAll = [](const EntryList& list) {
        for (const auto& e : list) e->removed = true;
    };
    auto& lists = listeners_->lists;
    if (type.empty()) {
        for (const auto& [key, list] : lists) markAll(list);
        lists.clear();
        return;
    }
    auto it = lists.find(type);
    if (it == lists.end()) return;
    markAll(it->second);
    lists.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return listeners_->lists.find(type) != listeners_->lists.end();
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
    auto it = listeners_->lists.find(event.type());
    if (it == listeners_->lists.end()) return;
    // The snapshot keeps every entry (and its function) alive for the whole send, even when
    // the listener removes itself or destroys this dispatcher while it runs; the destructor
    // marks every entry removed, so after it nothing here touches this object again.
    const EntryList snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (event.immediatePropagationStopped()) return;
        if (entry->removed) continue;
        // A nested send on another object may have changed it.
        event.setCurrentTarget(this);
        entry->fn(event);
    }
}

}  // namespace events
