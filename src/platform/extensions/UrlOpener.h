#pragma once

// Hands a link to the system, which opens it in the app that serves its scheme (the store for
// "market:" links, the browser for web addresses). The desktop opens nothing: it reports
// itself unsupported and drops the link.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    static UrlOpener& instance() { return ExtensionSlot<UrlOpener>::get(); }

    virtual bool isSupported() const { return false; }
    virtual void open(const std::string& url) { (void)url; }
};

}  // namespace extensions
