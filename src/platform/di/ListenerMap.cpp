#include "platform/di/ListenerMap.h"

#include <algorithm>

namespace di {

std::vector<ListenerMap::Entry>::iterator ListenerMap::find(const Key& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // A target that died may share its address with a new one: it matches nothing.
        return e.key == key && !e.target.expired();
    });
}

void ListenerMap::removeAllMappedEvents() {
    // Taking a listener back may run code that maps again: what it maps then stays.
    auto entries = std::move(entries_);
    entries_.clear();
    entries.clear();
}

}  // namespace di
