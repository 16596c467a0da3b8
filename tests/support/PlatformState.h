#pragma once

// The platform's process-wide state as tests put it back between cases: the program itself
// sets each piece once per run and never goes back. Besides, the sources tests put in place of
// the system's: the random draws, the wall clock, the preferred languages, the console's
// output and the policy for errors that escape an entry.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/StageSize.h"
#include "platform/display/TextField.h"
#include "platform/runtime/AppExit.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/ErrorPolicy.h"
#include "platform/runtime/PreferredLocales.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"

namespace testsupport {

struct PlatformState {
    /// Drops every pending call and ticker of `timeline` and sets every clock back to 0,
    /// running as new. Ids keep counting up, so an id from before cannot cancel a later call.
    /// Stops the program when called from inside advance() or frame().
    static void resetTimeline(runtime::Timeline& timeline = runtime::Timeline::instance()) {
        if (timeline.advancing_) {
            runtime::contractViolated("Timeline::reset called from inside a call");
        }
        for (const auto& clock : timeline.clocks_) {
            clock->pending_.clear();
            for (const auto& ticker : clock->tickers_) ticker->removed = true;
            clock->tickers_.clear();
            clock->nowUs_ = 0;
            clock->lastTickUs_ = 0;
            clock->running_ = true;
        }
        timeline.nowUs_ = 0;
    }

    /// Replaces every setting, as if the settings file held exactly `values`.
    static void setSettings(std::map<std::string, std::vector<std::string>> values) {
        runtime::Settings::instance().values_ = std::move(values);
    }

    /// Where the private storage keeps its files from now on, in place of SDL's preference path.
    static void setStorageDirectory(std::filesystem::path dir) {
        runtime::Storage::instance().dir_ = std::move(dir);
    }

    /// Forgets a request to end the program.
    static void resetAppExit() { runtime::AppExit::state() = runtime::AppExit::ExitState{}; }

    /// Forgets the stage sizes read, as at the start of a run (where they are read from stays).
    static void resetStageSize() {
        display::StageSize::kept_[0] = -1;
        display::StageSize::kept_[1] = -1;
    }

    /// Replaces the random source; nullptr restores a freshly seeded default.
    static void setRandomSource(std::shared_ptr<runtime::RandomSource> source) {
        runtime::Random::setSource(std::move(source));
    }

    /// The wall clock becomes `epochMs` plus the process-wide timeline's time, or real time
    /// again.
    static void wallClockFollowsTimeline(std::int64_t epochMs) {
        runtime::WallClock::followTimeline(epochMs);
    }
    static void wallClockUsesRealTime() { runtime::WallClock::useRealTime(); }

    /// Replaces the system's list of preferred languages; std::nullopt returns to it.
    static void setPreferredLocales(std::optional<std::vector<std::string>> locales) {
        runtime::PreferredLocales::setOverride(std::move(locales));
    }

    /// Replaces where console lines go; an empty sink restores standard output.
    static void setConsoleSink(runtime::Console::Sink sink) {
        runtime::Console::setSink(std::move(sink));
    }

    /// Drops the bitmap font registered under `name`, so later cases lay text out without it.
    static void unregisterBitmapFont(const std::string& name) {
        display::TextField::unregisterBitmapFont(name);
    }

    static void setErrorPolicy(runtime::ErrorPolicy::Mode mode) {
        runtime::ErrorPolicy::setMode(mode);
    }
};

}  // namespace testsupport
