/*
 * Decides when to ask for a rating, asks through a native alert and keeps the outcome across runs.
 * Construction loads the stored record; launches, events, resets and the two final answers change
 * the members and write the whole record back at once. A launch is counted before the conditions
 * are tested, so it can itself bring up the alert. The alert answers later with a button index,
 * which becomes a stored flag where it is final and an event on the dialog.
 */
#include "platform/extensions/RatePrompt.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/codec/OutsideJson.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/NativeAlert.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/StoredNumber.h"

namespace extensions {

namespace {

constexpr const char* kStateFile = "rateprompt.json";
constexpr double kDayMs = 86400000.0;

/// The desktop's prompt: a native dialog with the three answers. Its counters are kept in a
/// small JSON file; a damaged file starts the counting again.
class DesktopRateDialog : public RateDialog {
public:
    explicit DesktopRateDialog(RatePromptSettings settings) : settings_(std::move(settings)) {
        load();
    }

    bool didRateCurrentVersion() const override { return rated_; }
    bool conditionsMet() const override {
        // Test mode wins over everything below, even a stored rating or never-again answer.
        if (testMode_) return true;
        if (rated_ || never_) return false;
        const double now = static_cast<double>(runtime::WallClock::nowMs());
        if (launches_ < settings_.minLaunchAppToShowBox) return false;
        if (events_ < settings_.minEventsCountToShowBox) return false;
        // Counts elapsed time, not calendar days: with minDaysToShowBox 3 the first use must lie
        // at least 3 * 86400000 = 259200000 ms back.
        if (now - firstUseMs_ < settings_.minDaysToShowBox * kDayMs) return false;
        // A time of 0 means the user was not asked yet, so no cool-down applies.
        return lastAskedMs_ <= 0 ||
               now - lastAskedMs_ >= settings_.coolDownInDaysToShowBox * kDayMs;
    }
    void appLaunched() override {
        // Stops at the largest int, since a signed overflow would be undefined.
        if (launches_ < std::numeric_limits<int>::max()) ++launches_;
        save();
        if (conditionsMet()) {
            show(settings_.title, settings_.message, settings_.rateNowLabel, settings_.declineLabel,
                 settings_.neverAgainLabel);
        }
    }
    void incrementEvent() override {
        if (events_ < std::numeric_limits<int>::max()) ++events_;
        save();
    }
    void show(const std::string& title, const std::string& message, const std::string& rateLabel,
              const std::string& laterLabel, const std::string& neverLabel) override {
        // Leaves before the time is noted, so a prompt that could not appear starts no cool-down.
        if (!runtime::NativeAlert::isSupported()) return;
        // Stored before the alert opens: the cool-down runs from the asking, even if the app ends
        // without an answer.
        lastAskedMs_ = static_cast<double>(runtime::WallClock::nowMs());
        save();
        // Escape asks later, the answer that commits to nothing.
        runtime::NativeAlert::show({title,
                                    message,
                                    {rateLabel, laterLabel, neverLabel},
                                    lifetime_.guard([this](int pressed) { answered(pressed); }),
                                    1});
    }
    // The rated and never-again flags stay as they are, so outside test mode a reset does not
    // bring the prompt back after either answer.
    void resetConditions() override {
        launches_ = 0;
        events_ = 0;
        firstUseMs_ = static_cast<double>(runtime::WallClock::nowMs());
        lastAskedMs_ = 0;
        save();
    }
    void useTestMode() override { testMode_ = true; }

private:
    // The index follows the label order given in show: 0 rates, 1 is later, 2 is never again. Any
    // other index counts as later.
    void answered(int pressed) {
        if (pressed == 0) {
            rated_ = true;
            save();
            // Sent last, with the flag already stored: a listener may destroy the dialog, so no
            // member is touched after the event.
            dispatchEventWith(RATE_SELECTED);
        } else if (pressed == 2) {
            never_ = true;
            save();
            dispatchEventWith(NEVER_SELECTED);
        } else {
            dispatchEventWith(LATER_SELECTED);
        }
    }
    void load() {
        // Set first, as the start of the day count when the file is missing or damaged or holds no
        // first-use time.
        firstUseMs_ = static_cast<double>(runtime::WallClock::nowMs());
        runtime::ReadResult file = runtime::Storage::instance().load(kStateFile);
        // Writing the fresh record at once keeps today as the first use for the next run.
        if (file.status == runtime::ReadStatus::Missing) return save();
        if (file.status == runtime::ReadStatus::Unreadable) {
            // Never written over: this run's counts stay in memory.
            fileUnreadable_ = true;
            return;
        }
        const auto& bytes = file.bytes;  // empty when too large: read as no record
        const auto json = codec::parseOutsideJson(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!json || !json->is_object()) return save();
        // Each value is taken only with its own type: one of another type counts as missing.
        launches_ = runtime::clampToInt(codec::jsonNumber(*json, "launches").value_or(0));
        events_ = runtime::clampToInt(codec::jsonNumber(*json, "events").value_or(0));
        firstUseMs_ = codec::jsonNumber(*json, "firstUse").value_or(firstUseMs_);
        lastAskedMs_ = codec::jsonNumber(*json, "lastAsked").value_or(0);
        rated_ = codec::jsonBool(*json, "rated").value_or(false);
        never_ = codec::jsonBool(*json, "never").value_or(false);
    }
    void save() const {
        // All changes are written through here, so this one test keeps the unreadable file
        // untouched for the whole run.
        if (fileUnreadable_) return;
        nlohmann::json json{{"launches", launches_},   {"events", events_},
                            {"firstUse", firstUseMs_}, {"lastAsked", lastAskedMs_},
                            {"rated", rated_},         {"never", never_}};
        const std::string text = json.dump();
        runtime::Storage::instance().writeAtomic(
            kStateFile, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    RatePromptSettings settings_;
    int launches_ = 0;
    int events_ = 0;
    double firstUseMs_ = 0;
    double lastAskedMs_ = 0;
    bool rated_ = false;
    bool never_ = false;
    bool testMode_ = false;
    bool fileUnreadable_ = false;
    runtime::Lifetime lifetime_;  // for the alert's answer
};

}  // namespace

bool RatePrompt::isSupported() const {
    return runtime::NativeAlert::isSupported();
}

std::shared_ptr<RateDialog> RatePrompt::create(const RatePromptSettings& settings) {
    // Callers must expect null here, whatever settings they pass.
    if (!isSupported()) return nullptr;
    return std::make_shared<DesktopRateDialog>(settings);
}

}  // namespace extensions
