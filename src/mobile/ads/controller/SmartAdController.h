#pragma once

#include <memory>
#include <string>

#include "mobile/ads/ane/SmartBanner.h"

/// The ad placement controller, as far as the level list and the end-of-match popup with its
/// questions need it: the banner (none until a configuration with a banner placement
/// is applied), the match-start fullscreen ad and the player's targeting answers. Until the
/// ads are wired in, the answers are kept for the run only and reach no extension, and a show
/// request does nothing.
class SmartAdController {
public:
    /// No answer given yet.
    static constexpr int UNANSWERED = -1;

    virtual ~SmartAdController() = default;

    /// May show the match-start fullscreen ad, by its probability.
    virtual void showStartMatchFullbannerSP() {}
    /// May show the match-end fullscreen ad, by its probability.
    virtual void showEndMatchFullbannerSP() {}

    /// True when a loaded medium rectangle will show `delay` seconds from now; none ever
    /// loads until the ads are wired in.
    virtual bool showMediumRect(double delay = 0) {
        (void)delay;
        return false;
    }
    virtual void hideMediumRect() {}
    /// Where the medium rectangle stands: offsets from a named place of the screen.
    virtual void setMediumRectPosition(int horizontalOffset, int verticalOffset,
                                       const std::string& bannerPosition = "") {
        (void)horizontalOffset, (void)verticalOffset, (void)bannerPosition;
    }

    /// The in-game banner, or null.
    std::shared_ptr<SmartBanner> banner() const { return _banner; }

    /// Stores the answer of the age question (an AgeRange value).
    static void setAge(int ageRange) { answers().age = ageRange; }
    /// Stores the answer of the gender question (a Gender value).
    static void setGender(int gender) { answers().gender = gender; }
    static bool isAgeAvailable() { return answers().age != UNANSWERED; }
    /// A stored MALE (0) counts as an answer.
    static bool isGenderAvailable() { return answers().gender != UNANSWERED; }
    static int storedAge() { return answers().age; }
    static int storedGender() { return answers().gender; }
    /// Forgets both answers (tests).
    static void resetAnswers() { answers() = {}; }

protected:
    std::shared_ptr<SmartBanner> _banner;

private:
    struct Answers {
        int age = UNANSWERED;
        int gender = UNANSWERED;
    };
    static Answers& answers() {
        static Answers stored;
        return stored;
    }
};
