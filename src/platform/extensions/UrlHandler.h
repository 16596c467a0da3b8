#pragma once

// The system's URL handler: opens a link in the browser or the store app. On the desktop web
// links go to the default browser and other schemes (the store's) are refused with a log line
// (runtime::Browser); tests install a recording handler.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class UrlHandler {
public:
    virtual ~UrlHandler() = default;
    static UrlHandler& instance() { return ExtensionSlot<UrlHandler>::get(); }

    /// Opens `url` in a new window of the handler.
    virtual void navigateToURL(const std::string& url);
};

}  // namespace extensions
