/*
 * Runs Timer on a timeline that the test moves by hand, so that tick times are exact. Each tick
 * raises the count and calls onTimer; when the repeat count is reached, onComplete follows at the
 * same time. The tests compare the recorded events after starting, stopping, resetting or changing
 * a timer, also from inside its own callbacks. Timers usually get the fixture's timeline, and the
 * last test uses the shared one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Timer.h"
#include "support/PlatformState.h"
#include "support/Timers.h"

namespace runtime {
namespace {

// Drives a timeline of its own and records every callback with the time it came at.
class TimerTest : public ::testing::Test {
protected:
    // Writes a tick as t, the count, @ and the time in ms, and a completion as c@ and the time.
    // The timer is captured by reference, so it must not be moved while it is recorded.
    void record(Timer& timer) {
        timer.setOnTimer([this, &timer] {
            events.push_back("t" + std::to_string(timer.currentCount()) + "@" + now());
        });
        timer.setOnComplete([this] { events.push_back("c@" + now()); });
    }
    // Integer division drops any part of a millisecond.
    std::string now() const { return std::to_string(tl.nowUs() / 1000); }

    // Timers declared inside a test are destroyed before this member, as they must be, since a
    // pending timer cancels its call on the timeline when it goes.
    Timeline tl;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TimerTest, OneShotFiresOnceThenCompletes) {
    Timer timer(tl, 100, 1);
    record(timer);
    timer.start();
    tl.advance(99);
    EXPECT_TRUE(events.empty());
    tl.advance(1);
    tl.advance(1000);
    EXPECT_EQ(events, (Events{"t1@100", "c@100"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(TimerTest, RepeatingTimerFiresEveryDelayWithoutDrift) {
    Timer timer(tl, 100, 3);
    record(timer);
    timer.start();
    tl.advance(50);
    // Had this restarted the countdown, the first tick would come at 150 instead of 100.
    timer.start();                                // already running: the countdown goes on
    // Time ends at 50 + 10 * 33 = 380 ms. Ticks are logged at exact multiples of 100 although no
    // advance ends there, so the error of a frame does not add up.
    for (int i = 0; i < 10; ++i) tl.advance(33);  // ticks fall between frames
    EXPECT_EQ(events, (Events{"t1@100", "t2@200", "t3@300", "c@300"}));
}

TEST_F(TimerTest, OneLongAdvanceFiresOncePerDelay) {
    struct Case {
        double delayMs;
        double advanceMs;
        int expectedTicks;
        std::int64_t lastTickUs;
    };
    // Delays under 1 ms count as 1 ms, so a zero delay cannot spin inside one advance.
    const Case cases[] = {
        {300, 5000, 16, 4'800'000}, {0, 10, 10, 10'000},          {-5, 10, 10, 10'000},
        {0.4, 3, 3, 3'000},         {16.6667, 1000, 59, 983'353},
    };
    for (const auto& c : cases) {
        Timeline local;
        // Without a repeat count the timer goes on ticking and does not complete by itself.
        Timer timer(local, c.delayMs);
        std::int64_t lastTickUs = 0;
        timer.setOnTimer([&] { lastTickUs = local.nowUs(); });
        timer.start();
        local.advance(c.advanceMs);
        // A delay of 16.6667 ms is rounded to 16'667 us. 59 ticks take 983'353 us, and the 60th
        // would fall at 1'000'020, just past the second.
        EXPECT_EQ(timer.currentCount(), c.expectedTicks) << "delay " << c.delayMs;
        EXPECT_EQ(lastTickUs, c.lastTickUs) << "delay " << c.delayMs;
        // The delay reads back as it was given, even where a larger one is used for counting.
        EXPECT_EQ(timer.delay(), c.delayMs);
    }
}

TEST_F(TimerTest, StopKeepsTheCountAndStartCountsTheWholeDelayAnew) {
    Timer timer(tl, 100);
    record(timer);
    timer.start();
    tl.advance(170);
    timer.stop();
    EXPECT_FALSE(timer.running());
    tl.advance(500);
    EXPECT_EQ(timer.currentCount(), 1);

    // Starts at 670 ms. The 70 ms that had passed of the second delay are forgotten, so the next
    // tick comes at 770 and not at 700.
    timer.start();
    tl.advance(99);
    EXPECT_EQ(timer.currentCount(), 1);
    tl.advance(1);
    EXPECT_EQ(events, (Events{"t1@100", "t2@770"}));
}

TEST_F(TimerTest, ResetStopsAndRestartsTheCount) {
    Timer timer(tl, 100, 3);
    record(timer);
    timer.start();
    tl.advance(250);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    tl.advance(1000);
    EXPECT_EQ(events.size(), 2u);

    // Starts at 1250 ms with the count back at 0, so all three repeats run again and completion
    // comes at 1550.
    timer.start();
    tl.advance(300);
    EXPECT_EQ(events, (Events{"t1@100", "t2@200", "t1@1350", "t2@1450", "t3@1550", "c@1550"}));
}

TEST_F(TimerTest, SetDelayRestartsARunningCountdownFromNow) {
    Timer timer(tl, 100);
    record(timer);
    timer.start();
    tl.advance(60);
    // The 60 ms already waited are dropped and 50 ms count from now, which puts the next tick at
    // 110.
    timer.setDelay(50);
    tl.advance(150);
    EXPECT_EQ(events, (Events{"t1@110", "t2@160", "t3@210"}));

    timer.stop();
    timer.setDelay(20);  // stopped: only remembered
    tl.advance(100);
    EXPECT_EQ(events.size(), 3u);
    // Starts at 310 ms with the remembered delay of 20, so it ticks at 330. The count goes on from
    // 3, as neither stop nor setDelay clears it.
    timer.start();
    tl.advance(20);
    EXPECT_EQ(events.back(), "t4@330");
}

TEST_F(TimerTest, SetRepeatCountStopsATimerThatAlreadyReachedIt) {
    struct Case {
        int newCount;
        bool stillRunning;
        Events expected;
    };
    // Three ticks are gone when the repeat count changes.
    const Case cases[] = {
        {2, false, {"t1@100", "t2@200", "t3@300"}},
        {3, false, {"t1@100", "t2@200", "t3@300"}},
        {4, true, {"t1@100", "t2@200", "t3@300", "t4@400", "c@400"}},
        {0, true, {"t1@100", "t2@200", "t3@300", "t4@400", "t5@500"}},
    };
    for (const auto& c : cases) {
        events.clear();
        testsupport::PlatformState::resetTimeline(tl);
        Timer timer(tl, 100, 10);
        record(timer);
        timer.start();
        tl.advance(350);
        testsupport::Timers::setRepeatCount(timer, c.newCount);
        EXPECT_EQ(timer.running(), c.stillRunning) << "count " << c.newCount;
        tl.advance(150);
        EXPECT_EQ(events, c.expected) << "count " << c.newCount;
        EXPECT_EQ(timer.repeatCount(), c.newCount);
    }
}

TEST_F(TimerTest, CallbacksMayStopRestartResetOrDestroyTheTimer) {
    enum class Action { Stop, StopStart, Reset, Destroy, SetRepeatReached };
    struct Case {
        const char* name;
        Action action;
        bool inComplete;  // act in onComplete of the last tick instead of in onTimer
        Events expected;
        // -1 marks the cases in which the timer is destroyed, so there is no count to read.
        int count;
        bool running;
    };
    const Case cases[] = {
        {"stop", Action::Stop, false, {"t1@100"}, 1, false},
        // A restart on the last tick wins over completing.
        {"stop+start", Action::StopStart, false, {"t1@100", "t2@200", "t3@300", "t4@400"}, 4, true},
        {"reset", Action::Reset, false, {"t1@100"}, 0, false},
        {"destroy", Action::Destroy, false, {"t1@100"}, -1, false},
        {"repeat reached", Action::SetRepeatReached, false, {"t1@100"}, 1, false},
        {"start in complete",
         Action::StopStart,
         true,
         {"t1@100", "t2@200", "c@200", "t3@300", "c@300", "t4@400", "c@400"},
         4,
         true},
        {"destroy in complete", Action::Destroy, true, {"t1@100", "t2@200", "c@200"}, -1, false},
    };
    for (const auto& c : cases) {
        events.clear();
        testsupport::PlatformState::resetTimeline(tl);
        auto timer = std::make_unique<Timer>(tl, 100, 2);
        // Lets the callbacks reach the timer without owning it. It dangles after Destroy, so the
        // checks below go through the unique_ptr, which is null by then.
        Timer* raw = timer.get();
        auto act = [&] {
            switch (c.action) {
                case Action::Stop:
                    raw->stop();
                    break;
                case Action::StopStart:
                    // start does nothing on a running timer, so a restart needs the stop first.
                    raw->stop();
                    raw->start();
                    break;
                case Action::Reset:
                    raw->reset();
                    break;
                case Action::Destroy:
                    // Destroys the timer while its own callback is running, which Timer has to
                    // withstand without touching its members afterwards.
                    timer.reset();
                    break;
                case Action::SetRepeatReached:
                    testsupport::Timers::setRepeatCount(*raw, raw->currentCount());
                    break;
            }
        };
        raw->setOnTimer([&] {
            events.push_back("t" + std::to_string(raw->currentCount()) + "@" + now());
            // act has to stay the last step, because raw may point to a destroyed timer once it
            // returns.
            if (!c.inComplete) act();
        });
        raw->setOnComplete([&] {
            events.push_back("c@" + now());
            if (c.inComplete) act();
        });
        raw->start();
        // Long enough for four ticks, so a timer that wrongly kept running past its two repeats
        // would show.
        tl.advance(400);
        EXPECT_EQ(events, c.expected) << c.name;
        if (timer) {
            EXPECT_EQ(timer->currentCount(), c.count) << c.name;
            EXPECT_EQ(timer->running(), c.running) << c.name;
        } else {
            EXPECT_EQ(c.count, -1) << c.name << ": timer was not destroyed";
        }
    }
}

TEST_F(TimerTest, DestroyingAPendingTimerCancelsIt) {
    int ticks = 0;
    {
        // Goes out of scope halfway through its delay. The 1000 ms that follow would run the
        // callback if the destructor left the call on the timeline.
        Timer timer(tl, 100);
        timer.setOnTimer([&] { ++ticks; });
        timer.start();
        tl.advance(50);
    }
    tl.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, RunsOnTheRuntimeClockWhichKeepsRunning) {
    Timer timer(tl, 100);
    timer.start();
    tl.frameClock().setRunning(false);
    tl.tweenClock().setRunning(false);
    // Stopping the other two clocks has no effect on a timer, and the runtime clock ignores the
    // request, so the tick still comes.
    tl.runtimeClock().setRunning(false);
    tl.advance(100);
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST(TimerDefaultTimelineTest, UsesTheProcessWideTimeline) {
    // The shared timeline may hold time and calls from earlier tests, so it is cleared first.
    testsupport::PlatformState::resetTimeline();
    Timer timer(100, 2);
    timer.start();
    // Both ticks, at 100 and 200 ms, fall within this step, and the second completes the timer.
    Timeline::instance().advance(250);
    EXPECT_EQ(timer.currentCount(), 2);
    EXPECT_FALSE(timer.running());
}

}  // namespace
}  // namespace runtime
