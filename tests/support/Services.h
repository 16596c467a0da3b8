#pragma once

// The native services and the HTTP client as tests replace them: a recording stand-in in
// place of what the desktop has, and an empty pointer to put the desktop's back. The program
// itself never replaces them.

#include <memory>
#include <utility>

#include "platform/extensions/ExtensionSlot.h"
#include "platform/extensions/PushNotifications.h"
#include "platform/net/HttpClient.h"

namespace testsupport {

struct Services {
    /// The service the program finds for `Service` from now on; nullptr restores the desktop's.
    template <class Service>
    static void install(std::shared_ptr<Service> service) {
        extensions::ExtensionSlot<Service>::install(std::move(service));
    }
    /// The push-notification service (the desktop has none: nullptr).
    static void installPushNotifications(std::shared_ptr<extensions::PushNotifications> service) {
        extensions::PushNotifications::install(std::move(service));
    }
    /// The HTTP client; nullptr restores the desktop's.
    static void installHttpClient(std::shared_ptr<net::HttpClient> client) {
        net::HttpClient::install(std::move(client));
    }
};

}  // namespace testsupport
