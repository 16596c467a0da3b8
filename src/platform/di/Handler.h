#pragma once

#include <vector>

#include "platform/display/Event.h"

namespace di {

/// One declared event handler of a bean: the event constant as "Class.CONSTANT" (resolved to
/// its type string by the wiring) and the member that handles it.
template <class T>
struct Handler {
    const char* event;
    void (T::*method)(display::Event&);
};

template <class T>
using Handlers = std::vector<Handler<T>>;

}  // namespace di
