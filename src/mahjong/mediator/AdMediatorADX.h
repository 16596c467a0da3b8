#pragma once

/// The ad mediator's gates as the end-of-match popup reads them. This build has no ads
/// component yet: the remote values keep their defaults (threshold 0, switch off), so the
/// fullscreen ads count as enabled.
class AdMediatorADX {
public:
    static inline bool enableFullscreenAndDisableMediumRect = false;
    static inline int levelsToEnableFullscreen = 0;

    virtual ~AdMediatorADX() = default;

    /// The player's level sum is below the threshold.
    virtual bool fullscreenIsDisabled() { return false; }
    /// The gate of every match-start and match-end fullscreen request.
    virtual bool startAndEndAndMediumIsEnabled() { return true; }
};
