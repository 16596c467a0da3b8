#pragma once

// Hits sent to an analytics service through one tracker per tracking id. The desktop has no
// analytics service: it reports itself unsupported, gives no tracker and sends nothing. The
// tracking id is an account id: never written to the log.

#include <optional>
#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;
    static AnalyticsExtension& instance() { return ExtensionSlot<AnalyticsExtension>::get(); }

    virtual bool isSupported() const { return false; }
    /// Opens the tracker of that id; false when none could be had. The calls below go to the
    /// tracker opened last. Errors of the service are raised as exceptions.
    virtual bool openTracker(const std::string& trackingId) {
        (void)trackingId;
        return false;
    }
    virtual void setAppName(const std::string& name) { (void)name; }
    virtual void setAppVersion(const std::string& version) { (void)version; }
    virtual bool dispatchesManually() const { return false; }
    virtual void sendScreenView(const std::string& screen) { (void)screen; }
    virtual void sendEvent(const std::string& category, const std::string& action,
                           std::optional<int> value, std::optional<std::string> label) {
        (void)category;
        (void)action;
        (void)value;
        (void)label;
    }
};

}  // namespace extensions
