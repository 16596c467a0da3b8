#pragma once

#include <optional>
#include <string>

#include "platform/events/Event.h"

/// The status of one native ad, sent by the ad's handle to the handle's own listeners (never on
/// the application bus). It does not bubble.
class SmartAdEvent : public events::Event {
public:
    static constexpr const char* RECEIVED_AD = "receivedAd";
    static constexpr const char* NO_FILL = "noFill";
    static constexpr const char* FAILED_TO_RECEIVE_AD = "failedToReceiveAd";
    static constexpr const char* LEAVE_APPLICATION = "leaveApplication";
    static constexpr const char* PRESENT_SCREEN = "presentScreen";
    static constexpr const char* DISMISS_SCREEN = "dismissScreen";

    explicit SmartAdEvent(std::string type) : events::Event(std::move(type), false) {}

    int id = 0;
    int adViewIndex = 0;
    /// Absent when the status carried no such field.
    std::optional<std::string> identifier;
    std::optional<std::string> adTag;
    /// Only a failed load carries one.
    std::optional<std::string> errorCode;

    std::string toString() const {
        return "[SmartAdEvent type=" + type() + ", adIdentifier=" + std::to_string(id) +
               ", adViewIndex: " + std::to_string(adViewIndex) +
               ", errorCode: " + errorCode.value_or("null") + "]";
    }
};
