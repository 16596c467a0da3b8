#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/extensions/AnalyticsExtension.h"

namespace extensions {

/// A supported analytics service for tests: keeps every hit sent, and can be told to fail.
class RecordingAnalytics : public AnalyticsExtension {
public:
    struct Hit {
        bool screenView;
        std::string screen;  // screen views
        std::string category;
        std::string action;
        std::optional<int> value;
        std::optional<std::string> label;
    };

    bool supported = true;
    bool giveTracker = true;
    /// Every send raises an error while set.
    bool failSends = false;
    std::optional<std::string> trackingId;
    std::string appName;
    std::string appVersion;
    std::vector<Hit> hits;

    bool isSupported() const override { return supported; }
    bool openTracker(const std::string& id) override {
        if (giveTracker) trackingId = id;
        return giveTracker;
    }
    void setAppName(const std::string& name) override { appName = name; }
    void setAppVersion(const std::string& version) override { appVersion = version; }
    void sendScreenView(const std::string& screen) override {
        failIfAsked();
        hits.push_back({true, screen, {}, {}, std::nullopt, std::nullopt});
    }
    void sendEvent(const std::string& category, const std::string& action, std::optional<int> value,
                   std::optional<std::string> label) override {
        failIfAsked();
        hits.push_back({false, {}, category, action, value, std::move(label)});
    }

private:
    void failIfAsked() const {
        if (failSends) throw std::runtime_error("analytics service unavailable");
    }
};

}  // namespace extensions
