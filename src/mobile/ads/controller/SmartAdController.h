#pragma once

#include <memory>

#include "mobile/ads/ane/SmartBanner.h"

/// The ad placement controller, as far as the level list and the questions of the
/// end-of-match popup need it: the banner (none until a configuration with a banner placement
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
