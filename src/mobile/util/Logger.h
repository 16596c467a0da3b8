#pragma once

#include <memory>
#include <string>

#include "platform/extensions/ExtensionContext.h"

/// The log facade of the ads components and the outside services: every line goes to the
/// console and, once the ads extension has handed over its context, to its native log too.
class Logger {
public:
    /// Put before the tag in the native log, so its lines show which side wrote them.
    static constexpr const char* kNativeTagPrefix = "GAME::";

    static void d(const std::string& tag, const std::string& msg);
    /// As d, flagged for the native log (versions, environment, errors).
    static void df(const std::string& tag, const std::string& msg);
    static void setExtensionContext(std::shared_ptr<extensions::ExtensionContext> ctx);

private:
    static void write(bool flagged, const std::string& tag, const std::string& msg);
};
