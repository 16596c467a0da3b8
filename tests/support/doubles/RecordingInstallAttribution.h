#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <vector>

#include "platform/extensions/InstallAttribution.h"
#include "platform/extensions/SecretText.h"

namespace extensions {

/// A supported install attribution for tests: records its calls, the key only as given or not.
class RecordingInstallAttribution : public InstallAttribution {
public:
    bool supported = true;
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    void init(const std::string& advertiserId, const std::string& conversionKey) override {
        calls.push_back("init " + advertiserId + " " + SecretText::mask(conversionKey));
    }
    void setAdvertisingIdentifier(const std::string& id, bool trackingAllowed) override {
        calls.push_back("setAdvertisingIdentifier " + id + (trackingAllowed ? " allowed" : ""));
    }
    void measureSession() override { calls.push_back("measureSession"); }
};

}  // namespace extensions
