#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/extensions/RatePrompt.h"

/// When and how the rate-this-app prompt asks: ten settings, each with a getter and a setter
/// (set + its name), in the order the platform's prompt takes them.
class ReviewBoxConfig {
public:
    /// The app's store id; set on iOS only.
    const std::optional<std::string>& iosAppId() const { return iosAppId_; }
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& rateNowLabel() const { return rateNowLabel_; }
    const std::string& declineLabel() const { return declineLabel_; }
    const std::string& neverAgainLabel() const { return neverAgainLabel_; }
    /// Launches to count before the prompt may show.
    int minLaunchAppToShowBox() const { return minLaunchAppToShowBox_; }
    /// Events to count before the prompt may show.
    int minEventsCountToShowBox() const { return minEventsCountToShowBox_; }
    /// Days of use before the prompt may show.
    int minDaysToShowBox() const { return minDaysToShowBox_; }
    /// Days to wait before asking again.
    int coolDownInDaysToShowBox() const { return coolDownInDaysToShowBox_; }

    void setIosAppId(std::optional<std::string> v) { iosAppId_ = std::move(v); }
    void setTitle(std::string v) { title_ = std::move(v); }
    void setMessage(std::string v) { message_ = std::move(v); }
    void setRateNowLabel(std::string v) { rateNowLabel_ = std::move(v); }
    void setDeclineLabel(std::string v) { declineLabel_ = std::move(v); }
    void setNeverAgainLabel(std::string v) { neverAgainLabel_ = std::move(v); }
    void setMinLaunchAppToShowBox(int v) { minLaunchAppToShowBox_ = v; }
    void setMinEventsCountToShowBox(int v) { minEventsCountToShowBox_ = v; }
    void setMinDaysToShowBox(int v) { minDaysToShowBox_ = v; }
    void setCoolDownInDaysToShowBox(int v) { coolDownInDaysToShowBox_ = v; }

    /// The ten settings in the order the platform's prompt takes them.
    extensions::RatePromptSettings toSettings() const {
        return {iosAppId_,
                title_,
                message_,
                rateNowLabel_,
                declineLabel_,
                neverAgainLabel_,
                minLaunchAppToShowBox_,
                minEventsCountToShowBox_,
                minDaysToShowBox_,
                coolDownInDaysToShowBox_};
    }

private:
    std::optional<std::string> iosAppId_;
    std::string title_;
    std::string message_;
    std::string rateNowLabel_;
    std::string declineLabel_;
    std::string neverAgainLabel_;
    int minLaunchAppToShowBox_ = 0;
    int minEventsCountToShowBox_ = 0;
    int minDaysToShowBox_ = 0;
    int coolDownInDaysToShowBox_ = 0;
};
