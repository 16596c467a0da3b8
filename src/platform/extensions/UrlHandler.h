#pragma once

// The system's URL handler: opens a link in the browser or the store app. On the desktop web
// links go to the default browser and other schemes (the store's) are refused with a log line
// (runtime::Browser); tests install a recording handler.

#include <string>
#include <vector>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class UrlHandler {
public:
    virtual ~UrlHandler() = default;
    static UrlHandler& instance() { return ExtensionSlot<UrlHandler>::get(); }

    /// Opens `url` in a new window of the handler.
    virtual void navigateToURL(const std::string& url);
};

/// A URL handler for tests: keeps the links it was given.
class RecordingUrlHandler : public UrlHandler {
public:
    std::vector<std::string> opened;
    void navigateToURL(const std::string& url) override { opened.push_back(url); }
};

}  // namespace extensions
