#pragma once

// The push-notification service of the platform. The desktop has none: instance() is null
// there, and tests install a recording one. The service reports on itself with the three
// events below.

#include <map>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace testsupport {
struct Services;
}

namespace extensions {

class PushNotifications : public events::EventDispatcher {
public:
    static constexpr const char* TOKEN_RECEIVED = "pushTokenReceived";
    static constexpr const char* REGISTRATION_FAILED = "pushRegistrationFailed";
    static constexpr const char* NOTIFICATION_RECEIVED = "pushNotificationReceived";
    using Parameters = std::map<std::string, std::string>;

    /// The device's token.
    using TokenReceived = events::Payload<events::Event, &TOKEN_RECEIVED, std::string>;
    /// The error message.
    using RegistrationFailed = events::Payload<events::Event, &REGISTRATION_FAILED, std::string>;
    /// The notification's parameters.
    using NotificationReceived = events::Payload<events::Event, &NOTIFICATION_RECEIVED, Parameters>;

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
