#pragma once

// The native ads extension: it loads ads from the ad networks and draws them over the app. The
// desktop has none, so its context never opens and no ad ever shows; tests install a recording
// stand-in (RecordingAdsExtension) that answers every call and lets them script the statuses.

#include <functional>
#include <memory>
#include <string>

#include "platform/extensions/ExtensionContext.h"
#include "platform/extensions/ExtensionSlot.h"

namespace ads {

/// An open context of the extension: named calls, and status notifications (a code text and a
/// level text) delivered on the UI thread.
class AdsExtensionContext : public extensions::ExtensionContext {
public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
    void setStatusHandler(StatusHandler handler) { statusHandler_ = std::move(handler); }

protected:
    /// Delivers one status to the program, synchronously.
    void sendStatus(const std::string& code, const std::string& level) {
        if (statusHandler_) statusHandler_(code, level);
    }

private:
    StatusHandler statusHandler_;
};

class AdsExtension {
public:
    virtual ~AdsExtension() = default;
    static AdsExtension& instance() { return extensions::ExtensionSlot<AdsExtension>::get(); }

    /// The extension's default context, or null when the extension is not installed (always so
    /// on the desktop).
    virtual std::shared_ptr<AdsExtensionContext> createContext(const std::string& extensionId) {
        (void)extensionId;
        return nullptr;
    }
};

}  // namespace ads
