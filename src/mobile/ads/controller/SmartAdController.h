#pragma once

/// The ad placement controller, as far as the level list needs it. Without the ads extension
/// (every desktop build) no placement exists, so a show request does nothing.
class SmartAdController {
public:
    virtual ~SmartAdController() = default;

    /// May show the match-start fullscreen ad, by its probability.
    virtual void showStartMatchFullbannerSP() {}
};
