#pragma once

// Usage sessions reported to an analytics-session service. Unsupported on the desktop, where
// every call does nothing. The application key is a secret: never written to the log.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class SessionTracker {
public:
    virtual ~SessionTracker() = default;
    static SessionTracker& instance() { return ExtensionSlot<SessionTracker>::get(); }

    virtual bool isSupported() const { return false; }
    virtual void startSession(const std::string& appKey) { (void)appKey; }
    virtual void endSession() {}
};

}  // namespace extensions
