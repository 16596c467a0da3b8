#include "platform/di/ListenerMap.h"

#include <algorithm>

namespace di {

std::vector<ListenerMap::Entry>::iterator ListenerMap::find(const Key& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // A target that died may share its address with a new one: it matches nothing.
        return e.key == key && !e.target.expired();
    });
}

void ListenerMap::removeListener(const Entry& entry) {
    if (auto target = entry.target.lock()) target->removeEventListener(entry.key.type, entry.id);
}

void ListenerMap::removeAllMappedEvents() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (const auto& entry : entries) removeListener(entry);
}

}  // namespace di
