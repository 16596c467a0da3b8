#pragma once

// Hands a link to the system, which opens it in the app that serves its scheme (the store for
// "market:" links, the browser for web addresses). The desktop hands web addresses to the
// system's browser and refuses every other scheme (runtime::Browser).

#include <string>

#include "platform/extensions/ExtensionSlot.h"
#include "platform/runtime/Browser.h"

namespace extensions {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    static UrlOpener& instance() { return ExtensionSlot<UrlOpener>::get(); }

    virtual bool isSupported() const { return true; }
    virtual void open(const std::string& url) { runtime::Browser::open(url); }
};

}  // namespace extensions
