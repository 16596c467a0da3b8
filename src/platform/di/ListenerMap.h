#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace di {

/// The listeners one owner (a mediator) has added, so that it can take them all away again.
/// A (target, type, handler) triple is mapped at most once; the handler is a member of the
/// owner. Whatever is still mapped is removed when the map goes.
class ListenerMap {
public:
    ListenerMap() = default;
    ~ListenerMap() { removeAllMappedEvents(); }
    ListenerMap(const ListenerMap&) = delete;
    ListenerMap& operator=(const ListenerMap&) = delete;

    template <class T>
    void addMap(const std::shared_ptr<events::EventDispatcher>& target, const std::string& type,
                T* owner, void (T::*handler)(events::Event&)) {
        Key key = keyOf(target, type, owner, handler);
        if (!target || find(key) != entries_.end()) return;
        auto connection = target->addEventListener(
            type, [owner, handler](events::Event& event) { (owner->*handler)(event); });
        entries_.push_back({std::move(key), target, std::move(connection)});
    }

    template <class T>
    void removeMap(const std::shared_ptr<events::EventDispatcher>& target, const std::string& type,
                   T* owner, void (T::*handler)(events::Event&)) {
        auto it = find(keyOf(target, type, owner, handler));
        if (it == entries_.end()) return;
        entries_.erase(it);
    }

    /// Removes every listener this map added.
    void removeAllMappedEvents();
    std::size_t size() const { return entries_.size(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Key {
        const events::EventDispatcher* target;
        std::string type;
        const void* owner;
        std::type_index ownerClass;
        MethodBytes method;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::weak_ptr<events::EventDispatcher> target;  // tells a dead target from a new one
        runtime::Connection listener;
    };

    template <class T>
    static Key keyOf(const std::shared_ptr<events::EventDispatcher>& target,
                     const std::string& type, T* owner, void (T::*handler)(events::Event&)) {
        static_assert(sizeof(handler) <= sizeof(MethodBytes));
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &handler, sizeof(handler));
        return {target.get(), type, owner, typeid(T), bytes};
    }
    std::vector<Entry>::iterator find(const Key& key);

    std::vector<Entry> entries_;
};

}  // namespace di
