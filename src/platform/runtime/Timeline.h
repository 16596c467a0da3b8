#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Lifetime.h"

namespace testsupport {
struct PlatformState;
}

namespace runtime {

class Timeline;

/// Identifies a scheduled call or a ticker; 0 is never handed out.
using CallId = std::uint64_t;

/// One of the timeline's clocks. A clock has its own time, which moves only while the
/// clock runs; its delayed calls fall due in that time. The runtime clock always runs;
/// the frame clock stops and starts with rendering; the tween clock runs with the app.
class Clock {
public:
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Calls `fn` once, `seconds` of this clock's time from now (negative counts as 0).
    CallId delayedCall(double seconds, std::function<void()> fn);
    /// Same, in milliseconds.
    CallId delayedCallMs(double ms, std::function<void()> fn);
    /// Drops a pending call; unknown or already fired ids are ignored.
    void cancel(CallId id);
    bool isPending(CallId id) const;

    /// A ticker is called once per frame of the timeline with the seconds this clock moved
    /// since the previous frame (never called with 0, so a stopped clock does not tick).
    /// `busy`, when given, tells whether the ticker has work now; without it the ticker always
    /// counts as busy (see Timeline::tickersBusy).
    CallId addTicker(std::function<void(double seconds)> fn, std::function<bool()> busy = {});
    void removeTicker(CallId id);

    /// Hands a pending call or a ticker of this clock to an owner: the call is cancelled
    /// (the ticker removed) when the connection goes, and never after this clock is gone.
    ///     call_ = clock.hold(clock.delayedCall(1.0, [this] { ... }));
    Connection hold(CallId id);

    /// Stops or starts this clock. While stopped its time stands still and its pending calls
    /// wait, so they fall due later in timeline time. The runtime clock cannot be stopped:
    /// setRunning(false) on it is ignored.
    void setRunning(bool running);
    bool running() const { return running_; }

    /// This clock's own time since it was made, in seconds and in microseconds.
    double nowSeconds() const { return static_cast<double>(nowUs_) / 1e6; }
    std::int64_t nowUs() const { return nowUs_; }

private:
    friend class Timeline;
    friend struct testsupport::PlatformState;
    explicit Clock(Timeline& owner, bool running) : owner_(owner), running_(running) {}

    struct Pending {
        std::int64_t dueUs;
        std::uint64_t seq;
        CallId id;
        std::function<void()> fn;
    };
    struct Ticker {
        CallId id;
        std::function<void(double)> fn;
        std::function<bool()> busy;
        bool removed = false;
    };

    CallId schedule(std::int64_t delayUs, std::function<void()> fn);
    // The earliest pending call on (dueUs, seq); pending_ must not be empty.
    const Pending& next() const { return pending_.front(); }
    std::function<void()> popNext();
    void runTickers();

    Timeline& owner_;
    bool running_;
    std::int64_t nowUs_ = 0;
    std::int64_t lastTickUs_ = 0;
    std::vector<Pending> pending_;  // kept as a min-heap on (dueUs, seq)
    std::vector<std::shared_ptr<Ticker>> tickers_;
    Lifetime lifetime_;
};

/// The program's one timeline: it drives the runtime clock (runtime timers, in ms), the tween
/// clock (delayed calls and tweens of the tweening library) and the frame clock (delayed calls
/// and tweens of the display engine). The program feeds it real time through RealTimeFeed;
/// tests drive it by hand with advance() and frame(). Time is kept in whole microseconds, so
/// the same steps always give the same order of calls.
class Timeline {
public:
    Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// The process-wide timeline that components use when none is passed to them.
    static Timeline& instance();

    /// Moves time forward by `ms` (negative counts as 0). Every call that falls due on the way
    /// runs in order of due time, ties in order of scheduling, with the clocks standing at
    /// its due time while it runs; calls scheduled meanwhile that fall due within the step run
    /// in the same step. Re-entrant calls (advance from inside a call) are refused.
    /// When a call throws, the exception leaves advance() with time standing at that call's
    /// due time and the call gone; the next advance goes on from there.
    void advance(double ms);
    /// advance(ms), then one frame: every running clock's tickers get the time it moved, clock
    /// by clock (runtime, tween, frame), each clock's tickers in the order they were added.
    /// Calling advance() or frame() from inside a ticker is refused as well.
    void frame(double ms);

    /// Game time since start, in ms (the runtime's millisecond clock) and in microseconds.
    double nowMs() const { return static_cast<double>(nowUs_) / 1000.0; }
    std::int64_t nowUs() const { return nowUs_; }

    /// Whether a ticker of a running clock has work: frames then matter even when no call is
    /// due. A loop with nothing busy may sleep until msUntilNextCall().
    bool tickersBusy() const;
    /// Timeline ms until the earliest pending call of a running clock falls due (0 when one is
    /// due already); infinity when none is pending.
    double msUntilNextCall() const;

    Clock& runtimeClock() { return *clocks_[0]; }
    Clock& tweenClock() { return *clocks_[1]; }
    Clock& frameClock() { return *clocks_[2]; }

private:
    friend class Clock;
    friend struct testsupport::PlatformState;
    std::uint64_t nextSeq() { return ++seq_; }
    CallId nextId() { return ++lastId_; }
    void advanceBy(std::int64_t us);
    void moveTo(std::int64_t us);

    std::int64_t nowUs_ = 0;
    std::uint64_t seq_ = 0;
    CallId lastId_ = 0;
    bool advancing_ = false;
    std::vector<std::unique_ptr<Clock>> clocks_;
};

/// The runtime's millisecond clock: whole ms since start on the process-wide timeline.
int getTimer();

}  // namespace runtime
