/*
 * Steps the shared timeline by hand and checks what two tween managers do to a display object.
 * library() and display::juggler() offer the same calls but follow different clocks, and the
 * juggler's stands still when the frame clock is stopped. A test starts tweens or delayed calls,
 * advances time with frame() and reads the properties back. Frames are given in milliseconds,
 * while durations and delays are in seconds. The timeline outlives a single test, so the fixture
 * resets it before each one.
 */
#include <gtest/gtest.h>

#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TweenProperties.h"
#include "platform/runtime/Timeline.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/TweenManager.h"
#include "support/PlatformState.h"

namespace tween {
namespace {

using display::TweenProperties;

class TweenManagerTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    void frame(double ms) { runtime::Timeline::instance().frame(ms); }
    std::shared_ptr<display::Quad> quad = std::make_shared<display::Quad>(10, 10);
};

TEST_F(TweenManagerTest, ValuesAtSampleTimes) {
    struct Case {
        const char* name;
        Ease ease;
        // The x expected after 250 and 500 ms of a one-second tween from 0 to 100.
        double at250, at500;
    };
    const std::vector<Case> cases = {
        {"linear", Easing::linear, 25, 50},
        {"quadOut (default)", nullptr, 43.75, 75},
        {"backIn", Easing::backIn, -6.4136, -8.7698},
        {"backOut", Easing::backOut, 81.7410, 108.7698},
    };
    for (const Case& c : cases) {
        // The cases share one quad and one timeline, so both go back to the start before the next
        // tween.
        testsupport::PlatformState::resetTimeline();
        quad->setX(0);
        TweenOptions options;
        // A null ease selects the default curve: quadOut(0.25) = 0.4375, hence 43.75 in the table.
        options.ease = c.ease;
        library().to(quad, 1.0, {{TweenProperties::x(quad), 100}}, options);
        frame(250);
        EXPECT_NEAR(quad->x(), c.at250, 1e-3) << c.name;
        frame(250);
        EXPECT_NEAR(quad->x(), c.at500, 1e-3) << c.name;
        // Brings the time to 1100 ms, beyond the end. The value must then be exactly 100, with no
        // rounding or overshoot left.
        frame(600);
        EXPECT_EQ(quad->x(), 100) << c.name;
    }
}

TEST_F(TweenManagerTest, DelayCompletionAndCancelByTarget) {
    int completed = 0;
    TweenOptions options;
    options.delay = 0.5;
    options.ease = Easing::linear;
    options.onComplete = [&] { ++completed; };
    library().to(quad, 1.0, {{TweenProperties::alpha(quad), 0}}, options);
    // Still inside the half-second delay, so alpha has not moved.
    frame(400);
    EXPECT_EQ(quad->alpha(), 1);
    frame(600);  // 0.5 s into the tween
    EXPECT_NEAR(quad->alpha(), 0.5, 1e-9);
    library().killTweensOf(quad);
    frame(2000);
    EXPECT_NEAR(quad->alpha(), 0.5, 1e-9);
    EXPECT_EQ(completed, 0);
    // The options still carry the delay, so this tween ends after 0.5 + 0.2 = 0.7 s and one frame
    // of 800 ms covers it. Its completion brings the count to 1, as the cancelled tween added
    // nothing.
    library().to(quad, 0.2, {{TweenProperties::alpha(quad), 0}}, options);
    frame(800);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, ALaterTweenOverwritesTheSameProperty) {
    TweenOptions linear;
    linear.ease = Easing::linear;
    int firstDone = 0;
    TweenOptions first = linear;
    first.onComplete = [&] { ++firstDone; };
    library().to(quad, 1.0, {{TweenProperties::x(quad), 100}, {TweenProperties::y(quad), 100}},
                 first);
    frame(500);
    // The property is not taken over at this call, when x is 50, but in the next frame. There the
    // first tween still moves x to 75, and the new one starts from that value.
    library().to(quad, 0.5, {{TweenProperties::x(quad), 0}}, linear);
    frame(250);
    // The new tween takes x where the frame left it (75) and is half way back to 0.
    EXPECT_NEAR(quad->x(), 37.5, 1e-9);
    EXPECT_NEAR(quad->y(), 75, 1e-9);  // the first tween still drives y
    frame(500);
    EXPECT_EQ(quad->x(), 0);
    EXPECT_EQ(quad->y(), 100);
    // Losing x does not cancel the first tween: it finishes with y and reports its completion
    // once.
    EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenManagerTest, DelayedCallsAndTheirCancel) {
    int calls = 0;
    const TweenId id = delayedCall(0.5, [&] { ++calls; });
    delayedCall(0.5, [&] { calls += 10; });
    killDelayedCall(id);
    // Both calls are due at 500 ms: nothing may run at 499, and one more millisecond is enough. A
    // total of 10, not 11, shows that the id cancelled just its own call.
    frame(499);
    EXPECT_EQ(calls, 0);
    frame(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenManagerTest, DisposingATargetStopsItsTweensOnBothClocks) {
    int calls = 0;
    library().to(quad, 1.0, {{TweenProperties::x(quad), 100}});
    display::juggler().to(quad, 1.0, {{TweenProperties::y(quad), 100}});
    // The last argument ties the call to the quad, so disposing the quad cancels it along with the
    // tweens.
    display::juggler().delayedCall(
        0.5, [&] { ++calls; }, quad);
    frame(100);
    quad->dispose();
    // Read after the disposal, so the checks compare against the place where the quad was left.
    const double x = quad->x();
    const double y = quad->y();
    frame(2000);
    EXPECT_EQ(quad->x(), x);
    EXPECT_EQ(quad->y(), y);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenManagerTest, ACallTiedToAnOwnerDoesNotRunOnceTheOwnerIsGone) {
    for (TweenManager* manager : {&library(), &display::juggler()}) {
        testsupport::PlatformState::resetTimeline();
        auto owner = std::make_shared<int>(0);
        int calls = 0;
        // The three calls add 1, 10 and 100, so the total tells which of them ran. 100 means that
        // just the call whose owner still lives was made, and that the manager does not keep an
        // owner alive.
        manager->delayedCall(
            0.5, [&] { ++calls; }, owner);
        manager->delayedCall(
            0.5, [&] { calls += 10; }, std::make_shared<int>(1));  // gone at once
        auto kept = std::make_shared<int>(2);
        manager->delayedCall(
            0.5, [&] { calls += 100; }, kept);
        frame(100);
        owner.reset();
        frame(1000);
        EXPECT_EQ(calls, 100) << (manager == &library() ? "tween clock" : "frame clock");
    }
}

TEST_F(TweenManagerTest, ATweenWhoseEveryPropertyIsTakenOverDiesWithoutCompleting) {
    int firstDone = 0;
    TweenOptions first;
    first.onComplete = [&] { ++firstDone; };
    library().to(quad, 1.0, {{TweenProperties::x(quad), 100}, {TweenProperties::y(quad), 100}},
                 first);
    frame(100);
    library().to(quad, 0.2, {{TweenProperties::x(quad), 0}, {TweenProperties::y(quad), 0}});
    // The short tween takes over both properties in this frame. The next frame goes well past the
    // first tween's one second, when a late completion would show up.
    frame(100);
    frame(2000);
    EXPECT_EQ(firstDone, 0) << "no late completion of the tween that lost everything";
    EXPECT_EQ(quad->x(), 0);
    EXPECT_EQ(quad->y(), 0);
    EXPECT_FALSE(library().isTweening(quad));
}

TEST_F(TweenManagerTest, TheFrameClockTweensStopWithRendering) {
    TweenOptions linear;
    linear.ease = Easing::linear;
    display::juggler().to(quad, 1.0, {{TweenProperties::x(quad), 100}}, linear);
    library().to(quad, 1.0, {{TweenProperties::y(quad), 100}}, linear);
    frame(500);
    // Stops one of the two clocks. In the next 250 ms y goes on from 50 to 75 while x stays at 50.
    runtime::Timeline::instance().frameClock().setRunning(false);
    frame(250);
    EXPECT_NEAR(quad->x(), 50, 1e-9);
    EXPECT_NEAR(quad->y(), 75, 1e-9);
}

TEST_F(TweenManagerTest, WidthTweensTheScale) {
    auto sprite = std::make_shared<display::Sprite>();
    // The sprite gets its width from this child, which is 10 wide, so a width of 30 is reached at
    // a scale of 3.
    sprite->addChild(quad);
    library().to(sprite, 0.3, {{TweenProperties::width(sprite), 30}});
    frame(300);
    EXPECT_NEAR(sprite->scaleX(), 3, 1e-9);
    EXPECT_NEAR(sprite->width(), 30, 1e-9);
}

}  // namespace
}  // namespace tween
