#pragma once

#include <functional>
#include <string>

/// Native confirmation dialogs. With an action the dialog offers the localised Yes, which runs
/// it, and No; without one it offers a single "OK". Where the device has no native dialogs the
/// action runs at once, before sendAlert returns, as though Yes had been chosen.
class AlertHelper {
public:
    static constexpr const char* OK_LABEL = "OK";
    static constexpr int YES_BUTTON = 0;

    static void sendAlert(const std::string& title, const std::string& message,
                          std::function<void()> okCallbackFunction = {});
};
