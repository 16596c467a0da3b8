#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <optional>
#include <string>

#include "platform/extensions/DeviceIdentifiers.h"

namespace extensions {

/// Device identifiers for tests: answers what the test sets.
class RecordingDeviceIdentifiers : public DeviceIdentifiers {
public:
    bool supported = true;
    std::optional<std::string> advertisingId;
    std::optional<std::string> id;

    bool isSupported() const override { return supported; }
    std::optional<std::string> advertisingIdentifier() const override { return advertisingId; }
    std::optional<std::string> deviceId() const override { return id; }
};

}  // namespace extensions
