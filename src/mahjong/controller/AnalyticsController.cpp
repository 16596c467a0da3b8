/*
 * Forwards screen views and events to the platform's analytics service. init() must come first: it
 * sets two static flags, and ready() lets the trackers through only when both hold. Standard
 * exceptions thrown while reporting end in a console line.
 */
#include "mahjong/controller/AnalyticsController.h"

#include <exception>

#include "platform/extensions/AnalyticsExtension.h"
#include "platform/runtime/Console.h"

namespace {

extensions::AnalyticsExtension& service() {
    return extensions::AnalyticsExtension::instance();
}

}  // namespace

void AnalyticsController::init(const std::optional<std::string>& analyticsCode,
                               const std::string& gameName, const std::string& version) {
    supprted = service().isSupported() && analyticsCode && !analyticsCode->empty();
    // Reset before the early return and the open call, so a repeated init() that fails to open
    // leaves tracking off.
    trackerOpened_ = false;
    if (!supprted) return;
    try {
        trackerOpened_ = service().openTracker(*analyticsCode);
        // supprted stays true here although no tracker is open, which is why ready() tests both
        // flags.
        if (!trackerOpened_) return;
        service().setAppName(gameName);
        service().setAppVersion(version);
        runtime::Console::log("Analytics", std::string("dispatches manually: ") +
                                               (service().dispatchesManually() ? "true" : "false"));
        service().sendScreenView("init");
    } catch (const std::exception& e) {
        logError("init", e);
    }
}

void AnalyticsController::screenTracker(const std::string& screen, const std::any& params) {
    (void)params;
    if (!ready()) return;
    try {
        service().sendScreenView(screen);
    } catch (const std::exception& e) {
        logError("screenTracker", e);
    }
}

void AnalyticsController::eventTracker(const std::string& action, const std::string& category,
                                       int value, const std::optional<std::string>& label) {
    if (!ready()) return;
    try {
        // The service takes the category before the action, the reverse of this method's own
        // parameters. A value of 5 is sent as 5, while 0 becomes an absent value.
        service().sendEvent(category, action, value != 0 ? std::optional<int>(value) : std::nullopt,
                            label);
    } catch (const std::exception& e) {
        logError("eventTracker", e);
    }
}

bool AnalyticsController::ready() {
    return supprted && trackerOpened_;
}

void AnalyticsController::logError(const char* during, const std::exception& error) {
    runtime::Console::log("Analytics", std::string(during) + " failed: " + error.what());
}
