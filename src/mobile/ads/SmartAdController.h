#pragma once

#include <string>

/// The ad placement controller as the end-of-match popup uses it. This build has no ads
/// component yet: no ad ever loads, so the medium rectangle never shows and every request is
/// ignored, and no age or gender answer is stored.
class SmartAdController {
public:
    virtual ~SmartAdController() = default;

    /// True when a loaded medium rectangle will show `delay` seconds from now.
    virtual bool showMediumRect(double delay = 0) {
        (void)delay;
        return false;
    }
    virtual void hideMediumRect() {}
    virtual void setMediumRectPosition(int horizontalOffset, int verticalOffset,
                                       const std::string& bannerPosition = "") {
        (void)horizontalOffset, (void)verticalOffset, (void)bannerPosition;
    }
    virtual void showStartMatchFullbannerSP() {}
    virtual void showEndMatchFullbannerSP() {}

    /// Whether the player answered the age and the gender questions.
    static bool isAgeAvailable() { return false; }
    static bool isGenderAvailable() { return false; }
};
