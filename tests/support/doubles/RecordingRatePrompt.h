#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>
#include <vector>

#include "platform/extensions/RatePrompt.h"

namespace extensions {

/// A prompt object for tests: records every call; the test sets what it answers.
class RecordingRateDialog : public RateDialog {
public:
    bool rated = false;
    bool met = false;
    std::vector<std::string> calls;

    bool didRateCurrentVersion() const override { return rated; }
    bool conditionsMet() const override { return met; }
    void appLaunched() override { calls.push_back("appLaunched"); }
    void incrementEvent() override { calls.push_back("incrementEvent"); }
    void show(const std::string& title, const std::string& message, const std::string& rate,
              const std::string& later, const std::string& never) override {
        calls.push_back("show:" + title + "|" + message + "|" + rate + "|" + later + "|" + never);
    }
    void resetConditions() override { calls.push_back("resetConditions"); }
    void useTestMode() override { calls.push_back("useTestMode"); }
};

/// A supported prompt for tests: keeps the settings of every creation and hands out
/// `next` (which may be none).
class RecordingRatePrompt : public RatePrompt {
public:
    bool supported = true;
    std::shared_ptr<RateDialog> next = std::make_shared<RecordingRateDialog>();
    std::vector<RatePromptSettings> created;

    bool isSupported() const override { return supported; }
    std::shared_ptr<RateDialog> create(const RatePromptSettings& settings) override {
        created.push_back(settings);
        return next;
    }
};

}  // namespace extensions
