#pragma once

#include <optional>
#include <string>

/// When and how the rate-this-app prompt asks.
struct ReviewBoxConfig {
    double daysBetweenPrompts = 1;
    double minDays = 0;
    int minEvents = 0;
    int minLaunches = 2;
    std::optional<std::string> appId;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string declineLabel;
    std::string neverLabel;
};
