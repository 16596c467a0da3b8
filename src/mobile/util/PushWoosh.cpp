#include "mobile/util/PushWoosh.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/extensions/PushNotifications.h"
#include "platform/runtime/Console.h"

void PushWoosh::init() {
    using extensions::PushNotifications;
    auto push = PushNotifications::instance();
    if (!push || !push->isPushNotificationSupported()) return;

    push->removeEventListeners(PushNotifications::TOKEN_RECEIVED);
    push->removeEventListeners(PushNotifications::REGISTRATION_FAILED);
    push->removeEventListeners(PushNotifications::NOTIFICATION_RECEIVED);
    push->addEventListener(PushNotifications::TOKEN_RECEIVED,
                           [](events::Event&) {
                               // The token identifies the device to the push service: it stays out
                               // of the log.
                               runtime::Console::log("\n TOKEN: (received)");
                           })
        .release();
    push->addEventListener(PushNotifications::REGISTRATION_FAILED,
                           [](events::Event& e) {
                               const std::string message =
                                   PushNotifications::RegistrationFailed::read(e).value_or("");
                               runtime::Console::log("error registering for push notifications" +
                                                     std::string("\n TOKEN: ") + message + " ");
                           })
        .release();
    push->addEventListener(
            PushNotifications::NOTIFICATION_RECEIVED,
            [](events::Event& e) {
                nlohmann::json params = nlohmann::json::object();
                if (const auto p = PushNotifications::NotificationReceived::read(e)) {
                    for (const auto& [key, value] : *p) params[key] = value;
                }
                runtime::Console::log(
                    "\n TOKEN: " +
                    params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            })
        .release();
    try {
        push->onDeviceReady();
        push->registerForPushNotification();
        push->clearLocalNotifications();
    } catch (const std::exception&) {
        runtime::Console::log("Error registering for push notifications");
    }
}
