#pragma once

// The call channel of a native extension that also reports back: status notifications with a
// code text and a level text, sent on the context itself.

#include <string>

#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "platform/extensions/ExtensionContext.h"

namespace extensions {

class StatusEvent : public display::Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string code, std::string level)
        : display::Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

class StatusContext : public ExtensionContext, public display::EventDispatcher {};

}  // namespace extensions
