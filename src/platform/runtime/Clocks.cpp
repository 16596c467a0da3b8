/*
 * Reads wall time from the system clock or from the timeline plus a fixed epoch, and turns a
 * monotonic clock into bounded timeline frames. Each tick measures from the reading kept by the
 * construction, tick or resync before it.
 */
#include "platform/runtime/Clocks.h"

#include <algorithm>
#include <atomic>

namespace runtime {

namespace {

std::atomic<bool> followingTimeline{false};
std::atomic<std::int64_t> followedEpochMs{0};

std::int64_t steadyNowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::int64_t WallClock::nowMs() {
    if (followingTimeline) return followedEpochMs + Timeline::instance().nowUs() / 1000;
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void WallClock::followTimeline(std::int64_t epochMs) {
    // Stored before the flag, so a thread that sees the flag set also reads this epoch.
    followedEpochMs = epochMs;
    followingTimeline = true;
}

void WallClock::useRealTime() {
    followingTimeline = false;
}

RealTimeFeed::RealTimeFeed(Timeline& timeline, double maxStepMs, Source source)
    : timeline_(timeline),
      maxStepMs_(std::max(0.0, maxStepMs)),
      source_(source ? std::move(source) : Source(steadyNowUs)),
      lastUs_(source_()) {}

double RealTimeFeed::tick() {
    const std::int64_t nowUs = source_();
    const double elapsedMs = static_cast<double>(nowUs - lastUs_) / 1000.0;
    lastUs_ = nowUs;
    // With a 250 ms bound and an allowed wait of 1000 ms, 1400 ms elapsed feed 1250; the rest is
    // dropped, since lastUs_ has already moved on.
    const double fedMs = std::clamp(elapsedMs, 0.0, maxStepMs_ + waitMs_);
    waitMs_ = 0;
    timeline_.frame(fedMs);
    return fedMs;
}

void RealTimeFeed::resync() {
    lastUs_ = source_();
}

}  // namespace runtime
