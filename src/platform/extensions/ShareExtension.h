#pragma once

// The maker's share extension: sends a text by SMS or through the system's share sheet, and
// reports "canceled" or "sent" as a status of its context. The desktop has no such extension:
// its context cannot be opened.

#include <memory>
#include <string>

#include "platform/extensions/ExtensionSlot.h"
#include "platform/extensions/StatusContext.h"

namespace extensions {

class ShareExtension {
public:
    static constexpr const char* kExtensionId = "com.nuvaro.mobile.share.ShareMessage";

    virtual ~ShareExtension() = default;
    static ShareExtension& instance() { return ExtensionSlot<ShareExtension>::get(); }

    /// The extension's context, or null when it cannot be opened.
    virtual std::shared_ptr<StatusContext> openContext() { return nullptr; }
};

}  // namespace extensions
