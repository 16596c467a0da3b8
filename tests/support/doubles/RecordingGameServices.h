#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <utility>
#include <vector>

#include "platform/extensions/GameServices.h"

namespace extensions {

/// A game service for tests: records every call; the test sets whether a player is signed in.
class RecordingGameServices : public GameServices {
public:
    bool supported = true;
    bool signedIn = false;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, int>> scores;

    bool isSupported() const override { return supported; }
    void create() override { calls.push_back("create"); }
    bool isSignedIn() const override { return signedIn; }
    void startSignIn() override { calls.push_back("startSignIn"); }
    void showAllLeaderboards() override { calls.push_back("showAllLeaderboards"); }
    void submitScore(const std::string& id, int score) override {
        calls.push_back("submitScore");
        scores.emplace_back(id, score);
    }
};

}  // namespace extensions
