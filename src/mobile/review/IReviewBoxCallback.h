#pragma once

/// Hears how the rate-this-app prompt went.
class IReviewBoxCallback {
public:
    virtual ~IReviewBoxCallback() = default;
    /// Whether the prompt could be created.
    virtual void onReviewBoxInitialized(bool success) = 0;
    /// The player chose to rate.
    virtual void onDidRate() = 0;
    /// The player chose to be asked later.
    virtual void onDeclinedToRate() = 0;
    /// The player chose never to be asked again.
    virtual void onWillNeverRate() = 0;
};
