#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <vector>

#include "platform/extensions/SecretText.h"
#include "platform/extensions/SessionTracker.h"

namespace extensions {

/// A supported session service for tests: records its calls, the key only as given or not.
class RecordingSessionTracker : public SessionTracker {
public:
    bool supported = true;
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    void startSession(const std::string& appKey) override {
        calls.push_back("startSession " + SecretText::mask(appKey));
    }
    void endSession() override { calls.push_back("endSession"); }
};

}  // namespace extensions
