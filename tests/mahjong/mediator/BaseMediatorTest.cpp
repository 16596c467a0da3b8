/*
 * Checks the half-second tap guard of the base mediator by moving the shared timeline by hand.
 * applyTouchBlocked() answers whether taps were already blocked; when they were not, it raises
 * touchBlock and schedules the clear that lowers it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace {

class BaseMediatorTest : public ::testing::Test {
protected:
    // The timeline is a singleton, so a clear left pending by one test could otherwise run in the
    // next.
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    void TearDown() override { testsupport::PlatformState::resetTimeline(); }
    static void at(double seconds) {
        auto& timeline = runtime::Timeline::instance();
        // Turns an absolute time into the step frame() expects: at(0.6) after at(0.2) advances 400
        // ms. Times must therefore not go backwards within a test.
        timeline.frame(seconds * 1000 - timeline.frameClock().nowSeconds() * 1000);
    }
    BaseMediator mediator;
};

TEST_F(BaseMediatorTest, TheTapGuardHoldsForHalfASecond) {
    EXPECT_FALSE(mediator.touchBlock);
    EXPECT_FALSE(mediator.applyTouchBlocked());
    EXPECT_TRUE(mediator.touchBlock);
    at(0.2);
    EXPECT_TRUE(mediator.applyTouchBlocked());
    // The refused call at 0.2 s did not extend the guard, or it would still hold until 0.7 s.
    at(0.6);
    EXPECT_FALSE(mediator.touchBlock);
    EXPECT_FALSE(mediator.applyTouchBlocked());
    EXPECT_TRUE(mediator.touchBlock);
}

TEST_F(BaseMediatorTest, ClearingTheGuardByHandOpensItAndThePendingClearStillRuns) {
    EXPECT_FALSE(mediator.applyTouchBlocked());  // its clear is due at 0.5 s
    at(0.1);
    mediator.touchBlock = false;
    EXPECT_FALSE(mediator.applyTouchBlocked());  // a new guard, due at 0.6 s
    at(0.3);
    EXPECT_TRUE(mediator.applyTouchBlocked());
    at(0.55);  // the first guard's clear ended the second one early
    EXPECT_FALSE(mediator.touchBlock);
    EXPECT_FALSE(mediator.applyTouchBlocked());
}

TEST_F(BaseMediatorTest, TheGuardWaitsForTheFrameClock) {
    auto& frameClock = runtime::Timeline::instance().frameClock();
    EXPECT_FALSE(mediator.applyTouchBlocked());
    frameClock.setRunning(false);  // rendering stopped: the app is in the background
    runtime::Timeline::instance().frame(1000);
    EXPECT_TRUE(mediator.touchBlock);
    frameClock.setRunning(true);
    // The 1000 ms frame with the clock stopped counted for nothing, so the full 500 ms are still
    // needed.
    runtime::Timeline::instance().frame(500);
    EXPECT_FALSE(mediator.touchBlock);
}

TEST_F(BaseMediatorTest, AGuardOutlivingItsMediatorIsHarmless) {
    {
        BaseMediator shortLived;
        shortLived.applyTouchBlocked();
    }
    // The clear comes due after its mediator is destroyed. No state is left to inspect, so the
    // frame completing is the whole check.
    runtime::Timeline::instance().frame(1000);
    SUCCEED();
}

}  // namespace
