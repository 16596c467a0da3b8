#pragma once

// The rate-this-app prompt of the platform: it counts launches, events and days, decides when
// to ask, asks, and reports the answer as "RATE_SELECTED", "LATER_SELECTED" or
// "NEVER_SELECTED" on the prompt object. On the desktop the prompt is a native dialog, so it
// is supported only while native dialogs are; its counters live in the private storage.

#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

/// The ten settings of a prompt, in the order the platform takes them.
struct RatePromptSettings {
    std::optional<std::string> iosAppId;
    std::string title;
    std::string message;
    std::string rateNowLabel;
    std::string declineLabel;
    std::string neverAgainLabel;
    int minLaunchAppToShowBox = 0;
    int minEventsCountToShowBox = 0;
    int minDaysToShowBox = 0;
    int coolDownInDaysToShowBox = 0;
};

class RateDialog : public events::EventDispatcher {
public:
    static constexpr const char* RATE_SELECTED = "RATE_SELECTED";
    static constexpr const char* LATER_SELECTED = "LATER_SELECTED";
    static constexpr const char* NEVER_SELECTED = "NEVER_SELECTED";

    virtual ~RateDialog() = default;
    virtual bool didRateCurrentVersion() const = 0;
    virtual bool conditionsMet() const = 0;
    /// Counts a launch, then asks when the conditions are met.
    virtual void appLaunched() = 0;
    virtual void incrementEvent() = 0;
    /// Asks at once with these texts.
    virtual void show(const std::string& title, const std::string& message,
                      const std::string& rateLabel, const std::string& laterLabel,
                      const std::string& neverLabel) = 0;
    virtual void resetConditions() = 0;
    virtual void useTestMode() = 0;
};

class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    static RatePrompt& instance() { return ExtensionSlot<RatePrompt>::get(); }

    virtual bool isSupported() const;
    /// A prompt object for the settings, or none.
    virtual std::shared_ptr<RateDialog> create(const RatePromptSettings& settings);
};

}  // namespace extensions
