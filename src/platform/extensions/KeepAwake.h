#pragma once

// The runtime's idle mode: keep the screen awake while the app is in front, or let the device
// sleep as usual. Unsupported on the desktop, where it does nothing.

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    static KeepAwake& instance() { return ExtensionSlot<KeepAwake>::get(); }

    virtual bool isSupported() const { return false; }
    /// true: keep awake; false: the normal idle mode.
    virtual void setKeepAwake(bool keepAwake) { (void)keepAwake; }
};

}  // namespace extensions
