#pragma once

// The event core, as the display tree uses it: display objects are event dispatchers, and the
// display's own events (touch, enter-frame, keyboard, stage) derive from the core's event.

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace display {

using events::Event;
using events::EventConstantTable;
using events::EventDispatcher;
using events::Listener;
using events::ListenerId;
using events::Payload;

}  // namespace display
