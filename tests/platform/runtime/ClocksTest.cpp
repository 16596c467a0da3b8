/*
 * Checks how time enters the program: RealTimeFeed measures a source clock and advances a Timeline
 * by bounded steps, and getTimer and WallClock read the shared Timeline. The feed tests use a
 * local timeline and a source variable moved by hand, so they never wait. The process clock tests
 * use the shared instance, which their fixture resets first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/Clocks.h"
#include "support/PlatformState.h"

namespace runtime {
namespace {

// A jump of 10 s is fed as 250 ms. A source that steps back feeds 0, and the next step counts from
// the lower reading: after -5 ms, a move of 1.5 ms feeds 1.5.
TEST(RealTimeFeedTest, FeedsElapsedSourceTimeBoundedToTheMaximumStep) {
    struct Step {
        std::int64_t sourceMovesUs;
        double expectedFedMs;
    };
    const Step steps[] = {
        {16'000, 16.0}, {16'667, 16.667}, {10'000'000, 250.0}, {250'000, 250.0},
        {0, 0.0},       {-5'000, 0.0},    {1'500, 1.5},
    };
    Timeline tl;
    std::int64_t sourceUs = 1'000'000'000;  // a monotonic source need not start at 0
    // The feed takes its starting point here, so the first tick yields 16 ms and not the source's
    // whole 1000 s.
    RealTimeFeed feed(tl, 250.0, [&] { return sourceUs; });
    std::vector<double> ticked;
    tl.frameClock().addTicker([&](double s) { ticked.push_back(s); });

    std::int64_t expectedUs = 0;
    for (const auto& step : steps) {
        sourceUs += step.sourceMovesUs;
        EXPECT_DOUBLE_EQ(feed.tick(), step.expectedFedMs) << step.sourceMovesUs;
        // Rounded, since a product such as 16.667 * 1000 need not be exact in a double.
        expectedUs += std::llround(step.expectedFedMs * 1000);
        EXPECT_EQ(tl.nowUs(), expectedUs) << step.sourceMovesUs;
    }
    // Each tick is one frame; frames that fed nothing do not tick.
    EXPECT_EQ(ticked.size(), 5u);
}

// resync makes the current source time the new starting point: the 100 ms before it are dropped,
// the 10 ms after it are fed.
TEST(RealTimeFeedTest, ResyncForgetsThePause) {
    Timeline tl;
    std::int64_t sourceUs = 0;
    RealTimeFeed feed(tl, 250.0, [&] { return sourceUs; });
    sourceUs += 100'000;
    feed.resync();
    sourceUs += 10'000;
    EXPECT_DOUBLE_EQ(feed.tick(), 10.0);
    EXPECT_EQ(tl.nowUs(), 10'000);
}

// An announced wait is added to the bound for one tick: 2000 + 250 lets 2003 ms through whole, and
// 100 + 250 cuts 2000 ms to 350.
TEST(RealTimeFeedTest, AWaitOnPurposeIsFedWholeOnceThenTheBoundHoldsAgain) {
    Timeline tl;
    std::int64_t sourceUs = 0;
    RealTimeFeed feed(tl, 250.0, [&] { return sourceUs; });
    bool fired = false;
    tl.runtimeClock().delayedCallMs(2'000, [&] { fired = true; });
    feed.allowWait(2'000);
    sourceUs += 2'003'000;  // the wait, and a little late
    EXPECT_DOUBLE_EQ(feed.tick(), 2'003.0);
    EXPECT_TRUE(fired);
    sourceUs += 2'000'000;  // a late frame, no wait announced
    EXPECT_DOUBLE_EQ(feed.tick(), 250.0);
    feed.allowWait(100);
    sourceUs += 2'000'000;  // longer than the wait: the wait plus the usual bound
    EXPECT_DOUBLE_EQ(feed.tick(), 350.0);
}

class ProcessClocksTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    // The wall clock's mode outlasts a test, so real time is restored for whatever runs next.
    void TearDown() override { testsupport::PlatformState::wallClockUsesRealTime(); }
};

TEST_F(ProcessClocksTest, GetTimerIsWholeMillisecondsOfTheTimeline) {
    Timeline::instance().advance(1.999);
    EXPECT_EQ(getTimer(), 1);
    Timeline::instance().advance(0.001);
    EXPECT_EQ(getTimer(), 2);
}

TEST_F(ProcessClocksTest, WallClockFollowsTheTimelineUntilToldOtherwise) {
    const std::int64_t epochMs = 1'000;
    testsupport::PlatformState::wallClockFollowsTimeline(epochMs);
    EXPECT_EQ(WallClock::nowMs(), epochMs);
    Timeline::instance().advance(1500.7);
    EXPECT_EQ(WallClock::nowMs(), epochMs + 1500);

    testsupport::PlatformState::wallClockUsesRealTime();
    EXPECT_GT(WallClock::nowMs(), 946'684'800'000);  // real time is past the year 2000
}

}  // namespace
}  // namespace runtime
