#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/extensions/PushNotifications.h"

namespace extensions {

/// A push service for tests: records every call; `failOn` names a call that raises.
class RecordingPushNotifications : public PushNotifications {
public:
    bool supported = true;
    std::string failOn;
    mutable std::vector<std::string> calls;

    bool isPushNotificationSupported() const override {
        calls.push_back("isPushNotificationSupported");
        return supported;
    }
    void onDeviceReady() override { record("onDeviceReady"); }
    void registerForPushNotification() override { record("registerForPushNotification"); }
    void clearLocalNotifications() override { record("clearLocalNotifications"); }

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (call == failOn) throw std::runtime_error("push service refused " + call);
    }
};

}  // namespace extensions
