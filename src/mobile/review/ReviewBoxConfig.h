#pragma once

#include <optional>
#include <string>

#include "platform/extensions/RatePrompt.h"

/// When and how the rate-this-app prompt asks. Every setting has a getter and a setter (set +
/// its name); start-up fills the public members directly.
struct ReviewBoxConfig {
    /// Days to wait before asking again.
    double daysBetweenPrompts = 1;
    /// Days of use before the prompt may show.
    double minDays = 0;
    /// Events to count before the prompt may show.
    int minEvents = 0;
    /// Launches to count before the prompt may show.
    int minLaunches = 2;
    /// The app's store id (iOS only).
    std::optional<std::string> appId;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string declineLabel;
    std::string neverLabel;

    const std::optional<std::string>& iosAppId() const { return appId; }
    const std::string& rateNowLabel() const { return rateLabel; }
    const std::string& neverAgainLabel() const { return neverLabel; }
    int minLaunchAppToShowBox() const { return minLaunches; }
    int minEventsCountToShowBox() const { return minEvents; }
    int minDaysToShowBox() const { return static_cast<int>(minDays); }
    int coolDownInDaysToShowBox() const { return static_cast<int>(daysBetweenPrompts); }

    void setIosAppId(std::optional<std::string> v) { appId = std::move(v); }
    void setTitle(std::string v) { title = std::move(v); }
    void setMessage(std::string v) { message = std::move(v); }
    void setRateNowLabel(std::string v) { rateLabel = std::move(v); }
    void setDeclineLabel(std::string v) { declineLabel = std::move(v); }
    void setNeverAgainLabel(std::string v) { neverLabel = std::move(v); }
    void setMinLaunchAppToShowBox(int v) { minLaunches = v; }
    void setMinEventsCountToShowBox(int v) { minEvents = v; }
    void setMinDaysToShowBox(int v) { minDays = v; }
    void setCoolDownInDaysToShowBox(int v) { daysBetweenPrompts = v; }

    /// The ten settings in the order the platform's prompt takes them.
    extensions::RatePromptSettings toSettings() const {
        return {iosAppId(),
                title,
                message,
                rateNowLabel(),
                declineLabel,
                neverAgainLabel(),
                minLaunchAppToShowBox(),
                minEventsCountToShowBox(),
                minDaysToShowBox(),
                coolDownInDaysToShowBox()};
    }
};
