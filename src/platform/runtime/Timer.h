#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Timeline.h"

namespace testsupport {
struct Timers;
}

namespace runtime {

/// A runtime timer on the runtime clock, in milliseconds, like the mobile runtime's Timer:
/// it fires every `delay` ms until it has fired `repeatCount` times (0 = forever).
/// start() of a stopped timer counts its whole delay anew; stop() keeps currentCount();
/// reset() stops and sets the count to 0. Setting the delay of a running timer restarts its
/// countdown with the new delay. The timer may be stopped, restarted or destroyed from inside
/// its own callbacks. A delay under 1 ms (zero, negative or not a number included) counts as
/// 1 ms, the runtime clock's smallest step, so a repeating timer cannot fire endlessly
/// within one advance; delay() still reports the value that was set.
class Timer {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    Timer(Timeline& timeline, double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void reset();

    bool running() const;
    int currentCount() const;
    double delay() const;
    void setDelay(double delayMs);
    int repeatCount() const;

    /// Called at every tick, after currentCount() was raised.
    void setOnTimer(std::function<void()> fn);
    /// Called after the last tick's onTimer when repeatCount() ticks were reached.
    void setOnComplete(std::function<void()> fn);

private:
    friend struct testsupport::Timers;
    /// When the count already reached the new repeat count, the timer stops.
    void setRepeatCount(int count);

    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace runtime
