#pragma once

/// Registers the device for push notifications at every start. What the service reports is
/// only logged (never the token itself); the app does not react to notifications.
class PushWoosh {
public:
    PushWoosh() = delete;
    /// Once per run, after the component container was built.
    static void init();
};
