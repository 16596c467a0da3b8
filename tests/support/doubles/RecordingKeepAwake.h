#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <vector>

#include "platform/extensions/KeepAwake.h"

namespace extensions {

/// A supported idle mode for tests: records every mode set.
class RecordingKeepAwake : public KeepAwake {
public:
    bool supported = true;
    std::vector<bool> modes;

    bool isSupported() const override { return supported; }
    void setKeepAwake(bool keepAwake) override { modes.push_back(keepAwake); }
    bool awake() const { return !modes.empty() && modes.back(); }
};

}  // namespace extensions
