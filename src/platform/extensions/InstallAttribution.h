#pragma once

// Install attribution: measures the sessions of an install for the advertiser. Unsupported on
// the desktop, where every call does nothing. The conversion key is a secret: implementations
// never write it to the log.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    static InstallAttribution& instance() { return ExtensionSlot<InstallAttribution>::get(); }

    virtual bool isSupported() const { return false; }
    virtual void init(const std::string& advertiserId, const std::string& conversionKey) {
        (void)advertiserId;
        (void)conversionKey;
    }
    virtual void setAdvertisingIdentifier(const std::string& id, bool trackingAllowed) {
        (void)id;
        (void)trackingAllowed;
    }
    virtual void measureSession() {}
};

}  // namespace extensions
