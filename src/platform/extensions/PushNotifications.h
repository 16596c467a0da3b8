#pragma once

// The push-notification service of the platform. The desktop has none: instance() is null
// there, and tests install a recording one. The service reports on itself with
// TOKEN_RECEIVED (data: the token, a std::string), REGISTRATION_FAILED (data: the error
// message) and NOTIFICATION_RECEIVED (data: the notification's parameters, a
// std::map<std::string, std::string>).

#include <map>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"

namespace testsupport {
struct Services;
}

namespace extensions {

class PushNotifications : public display::EventDispatcher {
public:
    static constexpr const char* TOKEN_RECEIVED = "pushTokenReceived";
    static constexpr const char* REGISTRATION_FAILED = "pushRegistrationFailed";
    static constexpr const char* NOTIFICATION_RECEIVED = "pushNotificationReceived";
    using Parameters = std::map<std::string, std::string>;

    virtual ~PushNotifications() = default;

    /// The service, or null where there is none.
    static std::shared_ptr<PushNotifications> instance() { return slot(); }

    virtual bool isPushNotificationSupported() const = 0;
    virtual void onDeviceReady() = 0;
    virtual void registerForPushNotification() = 0;
    virtual void clearLocalNotifications() = 0;

private:
    friend struct testsupport::Services;
    static void install(std::shared_ptr<PushNotifications> service) { slot() = std::move(service); }
    static std::shared_ptr<PushNotifications>& slot() {
        static std::shared_ptr<PushNotifications> service;
        return service;
    }
};

}  // namespace extensions
