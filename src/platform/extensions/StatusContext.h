#pragma once

// The call channel of a native extension that also reports back: status notifications with a
// code text and a level text, sent on the context itself.

#include <string>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/extensions/ExtensionContext.h"

namespace extensions {

class StatusEvent : public events::Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string code, std::string level)
        : events::Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

class StatusContext : public ExtensionContext, public events::EventDispatcher {};

}  // namespace extensions
