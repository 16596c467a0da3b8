#pragma once

// Identifiers of the device: the advertising identifier and the device's own id. The desktop
// has neither: it reports itself unsupported and answers none.

#include <optional>
#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class DeviceIdentifiers {
public:
    virtual ~DeviceIdentifiers() = default;
    static DeviceIdentifiers& instance() { return ExtensionSlot<DeviceIdentifiers>::get(); }

    virtual bool isSupported() const { return false; }
    virtual std::optional<std::string> advertisingIdentifier() const { return std::nullopt; }
    virtual std::optional<std::string> deviceId() const { return std::nullopt; }
};

}  // namespace extensions
