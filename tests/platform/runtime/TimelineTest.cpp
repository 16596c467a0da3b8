/*
 * Drives Timeline and its three clocks by hand, so that every time in the tests is exact. Calls
 * are scheduled on a clock in that clock's own time, while advance runs them in the order of the
 * whole timeline. frame also moves time, and then runs the tickers. The fixture's log records what
 * ran and when on both scales, which shows where a clock that was stopped lags behind. Other tests
 * cover cancelling, exceptions, reset, and the queries a waiting loop uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace runtime {
namespace {

// Each entry: what ran, the timeline's time and the own time of the clock it ran on.
struct Ran {
    std::string name;
    std::int64_t timelineUs;
    std::int64_t clockUs;
    // Lets whole logs be compared with one EXPECT_EQ, including both times.
    bool operator==(const Ran&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Ran.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Ran& r, std::ostream* os) {
    *os << r.name << "@" << r.timelineUs << "/" << r.clockUs;
}

class TimelineTest : public ::testing::Test {
protected:
    // Both times are read when the call runs, not when it is scheduled. The clock is held by
    // reference and must outlive the call; the name is copied.
    std::function<void()> logOn(Clock& clock, std::string name) {
        return [this, &clock, name] { log.push_back({name, tl.nowUs(), clock.nowUs()}); };
    }

    Timeline tl;
    std::vector<Ran> log;
};

TEST_F(TimelineTest, RunsCallsAcrossClocksByGlobalDueTimeThenBySchedulingOrder) {
    // The frame clock lags 100 ms behind, so its own due times differ from the others'.
    tl.frameClock().setRunning(false);
    // The timeline reaches 100 ms while the frame clock stays at 0. A frame call due at its own 50
    // ms therefore falls at 150 ms on the timeline, level with 50 ms calls on the other clocks.
    tl.advance(100);
    tl.frameClock().setRunning(true);
    Clock& rt = tl.runtimeClock();
    Clock& tw = tl.tweenClock();
    Clock& fr = tl.frameClock();

    fr.delayedCallMs(50, logOn(fr, "f50"));
    tw.delayedCallMs(50, logOn(tw, "t50"));
    rt.delayedCallMs(50, logOn(rt, "r50"));
    fr.delayedCallMs(50, logOn(fr, "f50b"));
    // delayedCall takes seconds and delayedCallMs takes milliseconds, so this one is due 20 ms
    // from now, at 120 ms.
    tw.delayedCall(0.020, logOn(tw, "t20"));
    rt.delayedCallMs(0, logOn(rt, "r0"));
    // A negative delay counts as 0. The call is due at once but still waits its turn behind r0,
    // which was scheduled earlier.
    fr.delayedCallMs(-5, logOn(fr, "fneg"));
    fr.delayedCallMs(std::nan(""), logOn(fr, "fnan"));  // counts as 0, in its turn
    // Due one microsecond after the end of the next step, so it must stay pending until the
    // advance of 0.001 ms below.
    const CallId late = fr.delayedCallMs(100.001, logOn(fr, "late"));

    tl.advance(100);

    // The four calls at 150'000 keep the order in which they were scheduled, although they belong
    // to three clocks.
    const std::vector<Ran> expected = {
        {"r0", 100'000, 100'000},  {"fneg", 100'000, 0},      {"fnan", 100'000, 0},
        {"t20", 120'000, 120'000}, {"f50", 150'000, 50'000},  {"t50", 150'000, 150'000},
        {"r50", 150'000, 150'000}, {"f50b", 150'000, 50'000},
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(fr.isPending(late));
    EXPECT_EQ(tl.nowUs(), 200'000);
    EXPECT_EQ(fr.nowUs(), 100'000);
    tl.advance(0.001);
    EXPECT_FALSE(fr.isPending(late));
    EXPECT_EQ(log.back(), (Ran{"late", 200'001, 100'001}));
}

TEST(TimelineConversionTest, RoundsToWholeMicroseconds) {
    struct Case {
        double advanceMs;
        std::int64_t expectedUs;
    };
    // Halves round up: 0.0005 ms is 0.5 us and gives 1, and 2.5e-3 ms is 2.5 us and gives 3. A
    // negative advance does not move time back.
    const Case cases[] = {{0.0004, 0}, {0.0005, 1}, {16.6667, 16'667}, {-3, 0}, {2.5e-3, 3}};
    for (const auto& c : cases) {
        Timeline tl;
        tl.advance(c.advanceMs);
        EXPECT_EQ(tl.nowUs(), c.expectedUs) << "advance(" << c.advanceMs << ")";
    }

    Timeline tl;
    bool ran = false;
    // 1.5e-6 s is 1.5 us and rounds to 2, so the first advance of 1 us must not run it.
    tl.tweenClock().delayedCall(1.5e-6, [&] { ran = true; });  // 2 us
    tl.advance(0.001);
    EXPECT_FALSE(ran);
    tl.advance(0.001);
    EXPECT_TRUE(ran);
}

TEST_F(TimelineTest, CallsScheduledInsideACallRunInTheSameStepInOrder) {
    Clock& rt = tl.runtimeClock();
    Clock& fr = tl.frameClock();
    CallId beyond = 0;
    rt.delayedCallMs(10, [&] {
        log.push_back({"a", tl.nowUs(), rt.nowUs()});
        fr.delayedCall(0, logOn(fr, "zero"));
        fr.delayedCallMs(5, logOn(fr, "plus5"));
        // Scheduled at 10 ms, it falls due at 101 ms, just past the step of 100 ms.
        beyond = rt.delayedCallMs(91, logOn(rt, "beyond"));
    });
    tl.tweenClock().delayedCallMs(10, logOn(tl.tweenClock(), "sameInstant"));
    rt.delayedCallMs(12, logOn(rt, "pre12"));

    tl.advance(100);

    // zero is due at 10 ms like sameInstant but was scheduled later, so it runs after it. plus5 is
    // due at 15 ms and so lets pre12 go first.
    const std::vector<Ran> expected = {
        {"a", 10'000, 10'000},     {"sameInstant", 10'000, 10'000}, {"zero", 10'000, 10'000},
        {"pre12", 12'000, 12'000}, {"plus5", 15'000, 15'000},
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(rt.isPending(beyond));
}

TEST_F(TimelineTest, ACallCanCancelOthersAndItself) {
    Clock& rt = tl.runtimeClock();
    // Declared ahead of the lambda, which captures them by reference and so sees the ids assigned
    // after it was scheduled.
    CallId self = 0, later = 0, tie = 0;
    self = rt.delayedCallMs(10, [&] {
        log.push_back({"a", tl.nowUs(), rt.nowUs()});
        rt.cancel(later);
        // tie is due at the same instant as the running call. Cancelling must still stop it, so
        // the calls due at one instant cannot be fixed in advance.
        tl.frameClock().cancel(tie);
        rt.cancel(self);  // already fired: ignored
    });
    later = rt.delayedCallMs(20, logOn(rt, "later"));
    tie = tl.frameClock().delayedCallMs(10, logOn(tl.frameClock(), "tie"));
    const CallId kept = rt.delayedCallMs(30, logOn(rt, "kept"));

    tl.advance(100);

    EXPECT_EQ(log, (std::vector<Ran>{{"a", 10'000, 10'000}, {"kept", 30'000, 30'000}}));
    EXPECT_FALSE(rt.isPending(later));
    EXPECT_FALSE(tl.frameClock().isPending(tie));
    EXPECT_FALSE(rt.isPending(kept));
}

// The call needs 100 ms of frame time. 40 ms pass before the stop and the 1000 ms standing still
// do not count, so 60 ms remain and it runs at 1100 ms on the timeline.
TEST_F(TimelineTest, StoppedClockPostponesItsCallsByTheTimeItStood) {
    Clock& fr = tl.frameClock();
    fr.delayedCallMs(100, logOn(fr, "f"));
    tl.advance(40);
    fr.setRunning(false);
    tl.advance(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fr.nowUs(), 40'000);
    EXPECT_EQ(tl.tweenClock().nowUs(), 1'040'000);

    fr.setRunning(true);
    tl.advance(59.999);
    EXPECT_TRUE(log.empty());
    tl.advance(0.001);
    EXPECT_EQ(log, (std::vector<Ran>{{"f", 1'100'000, 100'000}}));
}

// The stop comes at 20 ms in the middle of a step of 100 ms. The frame clock must not be moved on
// to the end of the step, or the call at 30 ms would still run.
TEST_F(TimelineTest, ClockStoppedByACallStandsStillForTheRestOfTheStep) {
    Clock& fr = tl.frameClock();
    tl.runtimeClock().delayedCallMs(20, [&] { fr.setRunning(false); });
    fr.delayedCallMs(30, logOn(fr, "f"));
    tl.advance(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fr.nowUs(), 20'000);
}

TEST_F(TimelineTest, RuntimeClockIgnoresBeingStopped) {
    tl.runtimeClock().setRunning(false);
    EXPECT_TRUE(tl.runtimeClock().running());
    tl.advance(5);
    EXPECT_EQ(tl.runtimeClock().nowUs(), 5'000);
}

TEST_F(TimelineTest, TickersGetWhatTheirClockMovedSinceItsLastFrame) {
    std::vector<std::pair<std::string, double>> ticks;
    tl.tweenClock().addTicker([&](double s) { ticks.push_back({"tween", s}); });
    tl.frameClock().addTicker([&](double s) { ticks.push_back({"frame", s}); });

    tl.frame(16);
    tl.advance(10);  // no frame: counted in each clock's next frame
    tl.frameClock().setRunning(false);
    // The tween clock reports 10 + 16 = 26 ms. The stopped frame clock gets no tick, and its 10 ms
    // are kept for later.
    tl.frame(16);  // the frame clock moved 10 ms, but it is stopped now
    // Nothing moved since the last frame, so no ticker is called, not even with 0.
    tl.frame(0);
    tl.frameClock().setRunning(true);
    // The tween clock moved 6 ms, while the frame clock delivers its kept 10 ms as well, 16 ms in
    // all.
    tl.frame(6);

    const std::vector<std::pair<std::string, double>> expected = {
        {"tween", 0.016}, {"frame", 0.016}, {"tween", 0.026}, {"tween", 0.006}, {"frame", 0.016},
    };
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].first, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(ticks[i].second, expected[i].second) << i;
    }
}

// The first ticker changes the list while it is being run. A ticker added now waits for a later
// frame, but a removed one is skipped at once.
TEST_F(TimelineTest, TickersWorkOnASnapshotOfTheList) {
    Clock& tw = tl.tweenClock();
    std::vector<std::string> calls;
    CallId second = 0;
    tw.addTicker([&](double) {
        calls.push_back("first");
        tw.removeTicker(second);
        tw.addTicker([&](double) { calls.push_back("added"); });
    });
    second = tw.addTicker([&](double) { calls.push_back("second"); });
    tw.addTicker([&](double) { calls.push_back("third"); });

    tl.frame(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

// Moving the clock from inside one of its own calls can only be a programming error: the
// program stops there.
TEST_F(TimelineTest, AdvanceFromInsideACallOrTickerStopsTheProgram) {
    // This style starts the test program anew for each death test instead of only forking the
    // running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the calls it schedules do not appear in this
    // process and the next two checks start from an untouched timeline.
    EXPECT_DEATH(
        {
            tl.runtimeClock().delayedCallMs(10, [&] { tl.advance(1); });
            tl.advance(20);
        },
        "Timeline::advance called from inside a call");
    EXPECT_DEATH(
        {
            tl.tweenClock().addTicker([&](double) { tl.frame(1); });
            tl.frame(100);
        },
        "Timeline::frame called from inside a call");
    EXPECT_DEATH(
        {
            tl.runtimeClock().delayedCallMs(10,
                                            [&] { testsupport::PlatformState::resetTimeline(tl); });
            tl.advance(20);
        },
        "Timeline::reset called from inside a call");
}

// The exception leaves advance with all clocks at the failed call's time, 10 ms. That call is
// already used up and later ones stay pending, so the caller can go on: another 90 ms reaches 100
// ms and runs next on time.
TEST_F(TimelineTest, ThrowingCallLeavesTheTimelineAtItsDueTimeAndUsable) {
    Clock& rt = tl.runtimeClock();
    const CallId thrower = rt.delayedCallMs(10, [] { throw std::runtime_error("boom"); });
    const CallId next = rt.delayedCallMs(20, logOn(rt, "next"));

    EXPECT_THROW(tl.advance(100), std::runtime_error);
    EXPECT_EQ(tl.nowUs(), 10'000);
    EXPECT_EQ(tl.frameClock().nowUs(), 10'000);
    EXPECT_FALSE(rt.isPending(thrower));
    EXPECT_TRUE(rt.isPending(next));

    tl.advance(90);
    EXPECT_EQ(log, (std::vector<Ran>{{"next", 20'000, 20'000}}));
    EXPECT_EQ(tl.nowUs(), 100'000);
}

TEST_F(TimelineTest, ResetDropsEverythingAndNeverReusesIds) {
    int tickerCalls = 0;
    tl.tweenClock().addTicker([&](double) { ++tickerCalls; });
    const CallId old = tl.runtimeClock().delayedCallMs(10, logOn(tl.runtimeClock(), "old"));
    tl.frameClock().setRunning(false);
    tl.advance(5);

    testsupport::PlatformState::resetTimeline(tl);
    EXPECT_EQ(tl.nowUs(), 0);
    EXPECT_EQ(tl.tweenClock().nowUs(), 0);
    EXPECT_TRUE(tl.frameClock().running());
    EXPECT_FALSE(tl.runtimeClock().isPending(old));

    const CallId fresh = tl.runtimeClock().delayedCallMs(10, logOn(tl.runtimeClock(), "fresh"));
    // Ids keep growing across a reset. Otherwise an id held from before could name a new call, and
    // the cancel below would remove fresh.
    EXPECT_GT(fresh, old);
    tl.runtimeClock().cancel(old);
    // frame also runs tickers, so the zero count below shows that the reset dropped the old one.
    tl.frame(10);
    EXPECT_EQ(log, (std::vector<Ran>{{"fresh", 10'000, 10'000}}));
    EXPECT_EQ(tickerCalls, 0);
}

// What a loop may sleep on: busy tickers of running clocks, and the next due call.
TEST_F(TimelineTest, TellsWhenTickersAreBusyAndWhenTheNextCallFallsDue) {
    EXPECT_FALSE(tl.tickersBusy());
    // Infinity means that no call is waiting, which differs from 0, a call due now.
    EXPECT_TRUE(std::isinf(tl.msUntilNextCall()));

    bool tweening = false;
    // The optional second function tells whether the ticker has work. It is asked at each query,
    // so changing the flag is enough to change the answer.
    const CallId quiet = tl.tweenClock().addTicker([](double) {}, [&] { return tweening; });
    EXPECT_FALSE(tl.tickersBusy());
    tweening = true;
    EXPECT_TRUE(tl.tickersBusy());
    tl.tweenClock().removeTicker(quiet);
    EXPECT_FALSE(tl.tickersBusy());

    // A ticker that says nothing of its work counts as busy, unless its clock stands still.
    tl.frameClock().addTicker([](double) {});
    EXPECT_TRUE(tl.tickersBusy());
    tl.frameClock().setRunning(false);
    EXPECT_FALSE(tl.tickersBusy());

    tl.runtimeClock().delayedCallMs(250, [] {});
    tl.frameClock().delayedCallMs(100, [] {});  // its clock stands still: not due
    EXPECT_DOUBLE_EQ(tl.msUntilNextCall(), 250.0);
    tl.frameClock().setRunning(true);
    // Once its clock runs, the frame call is the nearer one, with its whole 100 ms still to go.
    EXPECT_DOUBLE_EQ(tl.msUntilNextCall(), 100.0);
    tl.advance(40);
    EXPECT_DOUBLE_EQ(tl.msUntilNextCall(), 60.0);
    // Reaches 100 ms and runs the frame call. The runtime call at 250 ms is then next, 150 ms
    // away.
    tl.advance(60);
    EXPECT_DOUBLE_EQ(tl.msUntilNextCall(), 150.0);
}

}  // namespace
}  // namespace runtime
