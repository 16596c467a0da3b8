#pragma once

// Install publishing through a social network. The desktop has no such service: it reports
// itself unsupported and every call does nothing.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class SocialNetworkExtension {
public:
    virtual ~SocialNetworkExtension() = default;
    static SocialNetworkExtension& instance() {
        return ExtensionSlot<SocialNetworkExtension>::get();
    }

    virtual bool isSupported() const { return false; }
    virtual bool supportsFacebook() const { return false; }
    virtual void initFacebook(const std::string& appId) { (void)appId; }
    virtual void publishInstall(const std::string& appId) { (void)appId; }
};

}  // namespace extensions
