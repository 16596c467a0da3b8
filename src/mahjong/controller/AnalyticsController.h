#pragma once

#include <any>
#include <optional>
#include <string>

namespace testsupport {
struct AppState;
}

/// Reports screen views and events to the analytics service. Every call does nothing when the
/// service is missing on the device or no tracking id is configured (the desktop has none).
/// Errors of the service are logged and never reach the caller.
class AnalyticsController {
public:
    /// True once init found the service supported and was given a tracking id.
    static inline bool supprted = false;

    /// Opens the tracker of `analyticsCode` and sends the screen view "init". An absent or
    /// empty tracking id leaves analytics off for the whole run.
    static void init(const std::optional<std::string>& analyticsCode, const std::string& gameName,
                     const std::string& version);
    /// One screen view named `screen`; `params` is accepted and not used.
    static void screenTracker(const std::string& screen, const std::any& params = {});
    /// One event of that action and category; a value of 0 and an absent label are left out.
    static void eventTracker(const std::string& action, const std::string& category, int value = 0,
                             const std::optional<std::string>& label = std::nullopt);

private:
    friend struct testsupport::AppState;

    static bool ready();
    static void logError(const char* during, const std::exception& error);

    static inline bool trackerOpened_ = false;
};
