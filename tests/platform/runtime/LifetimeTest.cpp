/*
 * Checks the two ways a callback is kept from outliving its owner. A Lifetime wraps callbacks in
 * guards that fall silent once it ends, is renewed or is destroyed; a Connection from hold()
 * cancels a delayed call, ticker or tween when it goes. The scheduling tests drive a local
 * Timeline by hand and look at counters to see which callbacks ran. The last test joins both ideas
 * by giving a Lifetime's token to the tween manager as a target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Timeline.h"
#include "platform/tween/TweenManager.h"

namespace runtime {
namespace {

// An owner whose callbacks record into a log that outlives it.
struct Owner {
    explicit Owner(std::vector<std::string>& log) : log(log) {}
    // The lambda holds a bare `this`. The guard checks the lifetime before it calls, so `this` is
    // not touched once the owner is gone.
    std::function<void(const std::string&)> recorder() const {
        return lifetime.guard([this](const std::string& text) { log.push_back(text); });
    }
    std::vector<std::string>& log;
    // Declared last and so destroyed first: the guards end before the other members go.
    Lifetime lifetime;
};

TEST(LifetimeTest, AGuardCallsWhileTheOwnerLivesAndNothingAfter) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>(log);
    const auto record = owner->recorder();
    // A weak pointer watches the token without keeping it alive.
    const std::weak_ptr<void> token = owner->lifetime.token();
    record("alive");
    EXPECT_FALSE(token.expired());
    owner.reset();
    record("gone");
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(log, std::vector<std::string>{"alive"});
}

// renew silences the guards made so far but lets new ones work. end is final: even a guard made
// afterwards does nothing, and the token is already expired.
TEST(LifetimeTest, RenewEndsEarlierGuardsAndEndEndsEveryGuard) {
    std::vector<std::string> log;
    Owner owner(log);
    const auto before = owner.recorder();
    owner.lifetime.renew();
    const auto after = owner.recorder();
    before("before");
    after("after");
    EXPECT_EQ(log, std::vector<std::string>{"after"});

    owner.lifetime.end();
    const auto afterEnd = owner.recorder();
    after("after end");
    afterEnd("made after end");
    EXPECT_TRUE(owner.lifetime.token().expired());
    EXPECT_EQ(log, std::vector<std::string>{"after"});
}

// If the copy shared the original's token, destroying one of them would silence the other or leave
// the dead one's guard active.
TEST(LifetimeTest, ACopiedOwnerHasALifetimeOfItsOwn) {
    std::vector<std::string> log;
    auto original = std::make_unique<Owner>(log);
    auto copy = std::make_unique<Owner>(*original);
    const auto fromOriginal = original->recorder();
    const auto fromCopy = copy->recorder();
    copy.reset();
    fromOriginal("original");
    fromCopy("copy");
    EXPECT_EQ(log, std::vector<std::string>{"original"});
}

// `clock` refers into `timeline`, so the timeline must be declared before it.
class HeldCallTest : public ::testing::Test {
protected:
    Timeline timeline;
    Clock& clock = timeline.runtimeClock();
    int calls = 0;
    int ticks = 0;
};

// The two calls add 1 and 100, so the sum shows which of them ran: 1 means only the kept one, 101
// would mean both.
TEST_F(HeldCallTest, AHeldCallRunsWhileHeldAndIsCancelledWhenTheConnectionGoes) {
    Connection kept = clock.hold(clock.delayedCallMs(10, [&] { ++calls; }));
    std::optional<Connection> dropped = clock.hold(clock.delayedCallMs(10, [&] { calls += 100; }));
    EXPECT_TRUE(clock.isPending(dropped->id()));
    dropped.reset();
    timeline.advance(20);
    EXPECT_EQ(calls, 1);
    kept.disconnect();  // already ran: nothing left to cancel
    EXPECT_EQ(calls, 1);
}

// Each frame gives one tick. The third frame comes after the connection went, so the count stays
// at 2.
TEST_F(HeldCallTest, AHeldTickerTicksUntilItsConnectionGoes) {
    std::optional<Connection> ticker = clock.hold(clock.addTicker([&](double) { ++ticks; }));
    timeline.frame(10);
    timeline.frame(10);
    ticker.reset();
    timeline.frame(10);
    EXPECT_EQ(ticks, 2);
}

// The connections are declared outside the block, so they are still there when the block's end
// destroys the manager and then the timeline. Disconnecting must notice this and do nothing.
TEST(HeldCallLifetime, AConnectionOutlivingItsClockOrManagerDoesNothing) {
    Connection call;
    Connection ticker;
    Connection tween;
    {
        Timeline timeline;
        auto manager = std::make_unique<tween::TweenManager>(timeline.tweenClock());
        call = timeline.runtimeClock().hold(timeline.runtimeClock().delayedCallMs(5, [] {}));
        ticker = timeline.frameClock().hold(timeline.frameClock().addTicker([](double) {}));
        tween = manager->hold(manager->delayedCall(1.0, [] {}));
    }
    call.disconnect();
    ticker.disconnect();
    tween.disconnect();
    // Reaching a destroyed clock or manager here would be a use after free, which the
    // sanitizer build reports.
}

// The tween runs from 0 to 10 in 1 s while frames count in milliseconds, so 500 stops it on the
// way. Dropping the connection neither jumps to the end value nor calls onComplete, even after
// another 1000 ms.
TEST(HeldTweenTest, AHeldTweenStopsWhereItStandsWhenItsConnectionGoes) {
    Timeline timeline;
    tween::TweenManager manager(timeline.tweenClock());
    double value = 0;
    tween::Property property{"v", [&] { return value; }, [&](double v) { value = v; }};
    int completed = 0;
    tween::TweenOptions options;
    options.ease = tween::Easing::linear;
    options.onComplete = [&] { ++completed; };
    std::optional<Connection> held = manager.hold(manager.to({}, 1.0, {{property, 10}}, options));
    timeline.frame(500);
    const double halfway = value;
    EXPECT_GT(halfway, 0);
    held.reset();
    timeline.frame(1000);
    EXPECT_EQ(value, halfway);
    EXPECT_EQ(completed, 0);

    // A held delayed call of the manager is cancelled the same way; a kept one runs.
    int calls = 0;
    std::optional<Connection> dropped =
        manager.hold(manager.delayedCall(0.1, [&] { calls += 100; }));
    Connection kept = manager.hold(manager.delayedCall(0.1, [&] { ++calls; }));
    dropped.reset();
    // 200 ms is past the 0.1 s of both calls, so the dropped one is missing because it was
    // cancelled and not because it was early.
    timeline.frame(200);
    EXPECT_EQ(calls, 1);
}

// The token is passed as the call's target. When its Lifetime goes before the call is due, the
// call is dropped, while the one tied to `other` still runs and leaves the count at 1.
TEST(LifetimeTokenTest, ATokenIsATargetThatEndsTheOwnersDelayedCalls) {
    Timeline timeline;
    tween::TweenManager manager(timeline.tweenClock());
    int calls = 0;
    auto lifetime = std::make_unique<Lifetime>();
    manager.delayedCall(
        0.1, [&] { calls += 100; }, lifetime->token());
    Lifetime other;
    manager.delayedCall(
        0.1, [&] { ++calls; }, other.token());
    lifetime.reset();
    timeline.frame(200);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace runtime
