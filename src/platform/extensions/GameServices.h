#pragma once

// The game service of the Android platform (sign-in and leaderboards). The desktop has none:
// it reports itself unsupported and every call does nothing.

#include <string>

#include "platform/extensions/ExtensionSlot.h"

namespace extensions {

class GameServices {
public:
    virtual ~GameServices() = default;
    static GameServices& instance() { return ExtensionSlot<GameServices>::get(); }

    virtual bool isSupported() const { return false; }
    /// Creates the service's session; once per run.
    virtual void create() {}
    virtual bool isSignedIn() const { return false; }
    virtual void startSignIn() {}
    virtual void showAllLeaderboards() {}
    virtual void submitScore(const std::string& leaderboardId, int score) {
        (void)leaderboardId;
        (void)score;
    }
};

}  // namespace extensions
