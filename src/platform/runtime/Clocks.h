#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/runtime/Timeline.h"

namespace testsupport {
struct PlatformState;
}

namespace runtime {

/// The wall clock: ms since the Unix epoch. Real time unless a test fixes it.
class WallClock {
public:
    static std::int64_t nowMs();

private:
    friend struct testsupport::PlatformState;
    /// The wall clock becomes `epochMs` plus the process-wide timeline's time.
    static void followTimeline(std::int64_t epochMs);
    /// Back to real time.
    static void useRealTime();
};

/// Feeds real elapsed time to a timeline, one frame at a time. A frame that arrives very late
/// (a blocked loop, a modal dialog, a debugger) moves game time by at most `maxStepMs`, so
/// the time bar and the timers never jump.
class RealTimeFeed {
public:
    using Source = std::function<std::int64_t()>;  // a monotonic clock in microseconds

    /// An empty `source` reads std::chrono::steady_clock. Time running backwards feeds 0.
    explicit RealTimeFeed(Timeline& timeline, double maxStepMs = 250.0, Source source = {});

    /// Measures the time since the previous call (or since construction), bounds it, and runs
    /// one frame of that length on the timeline. Returns the ms fed.
    double tick();
    /// Forgets the time that passed since the last tick (after a pause that must not count).
    void resync();
    /// The loop is about to wait `ms` on purpose (nothing was due): the next tick may feed
    /// that wait whole, plus the usual bound, so calls due at its end are not held back.
    void allowWait(double ms) { waitMs_ = std::max(waitMs_, ms); }

private:
    Timeline& timeline_;
    double maxStepMs_;
    Source source_;
    std::int64_t lastUs_;
    double waitMs_ = 0;
};

}  // namespace runtime
