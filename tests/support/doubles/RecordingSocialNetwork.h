#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <vector>

#include "platform/extensions/SocialNetworkExtension.h"

namespace extensions {

/// A supported social network for tests: records its calls.
class RecordingSocialNetwork : public SocialNetworkExtension {
public:
    bool supported = true;
    bool facebook = true;
    std::vector<std::string> calls;

    bool isSupported() const override { return supported; }
    bool supportsFacebook() const override { return facebook; }
    void initFacebook(const std::string& appId) override {
        calls.push_back("initFacebook " + appId);
    }
    void publishInstall(const std::string& appId) override {
        calls.push_back("publishInstall " + appId);
    }
};

}  // namespace extensions
