#pragma once

// Tweens and delayed calls on one clock.
//
// A TweenManager belongs to one runtime::Clock and moves its tweens once per frame of that
// clock, so stopping a clock freezes exactly its tweens. library() is the one on the tween
// clock; the display engine keeps its own on the frame clock. A tween reads the start values
// of its properties when it starts (after its delay), writes start + (end - start) * ease(t)
// through each Property's setter every frame, and on the frame where its time is up writes
// the exact end values and calls onComplete once. Properties are named: when a tween starts,
// the running tweens of the same target give up the properties of the same names (a tween
// left with none is dropped without onComplete). Targets are held weakly: the tweens and
// delayed calls of a destroyed target stop silently. Callbacks may add and kill tweens (also
// the running one) and destroy targets. Time is counted in whole microseconds of the clock.
//
// Tests: a reset of the timeline drops the manager's ticker along with the clock's calls. The
// manager notices on its next use, forgets its tweens and delayed calls and registers again,
// so a test just resets the timeline in SetUp and goes on with library() or its own manager.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Timeline.h"
#include "platform/tween/Easing.h"

namespace tween {

/// Identifies a tween or a delayed call, unique across all managers; 0 is never handed out.
using TweenId = runtime::CallId;

/// A numeric property of a target. Tweens of the same target that use the same name drive the
/// same property, so each name must stand for one property ("x", "alpha", ...).
struct Property {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
};

/// A property and the value a tween takes it to (to) or brings it from (from).
struct PropertyValue {
    Property property;
    double value;
};

struct TweenOptions {
    Ease ease = Easing::quadOut;  // an empty one means quadOut as well
    double delay = 0.0;           // seconds before the tween starts
    std::function<void()> onStart;
    std::function<void()> onUpdate;  // after each frame's values are written, the last included
    std::function<void()> onComplete;
};

class TweenManager {
public:
    /// Registers a ticker on `clock`, which must outlive the manager.
    explicit TweenManager(runtime::Clock& clock);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Tweens each property from the value it has when the tween starts to the given value,
    /// over `duration` seconds (0 completes on the first frame after the delay). Pass {} as
    /// the target for properties that belong to no object.
    TweenId to(std::weak_ptr<void> target, double duration, std::vector<PropertyValue> values,
               TweenOptions options = {});
    /// Reads each property's value as its end value and sets it to the given value at once,
    /// then tweens it back as `to` does.
    TweenId from(std::weak_ptr<void> target, double duration, std::vector<PropertyValue> values,
                 TweenOptions options = {});
    /// Tweens a plain value with no target: `onValue` gets the eased value between
    /// `startValue` and `endValue` every frame, exactly `endValue` on the last.
    TweenId tweenValue(double startValue, double endValue, double duration,
                       std::function<void(double)> onValue, TweenOptions options = {});

    /// Calls `fn` once, `seconds` of the clock's time from now, at its due time rather than at
    /// the next frame. With a target, killDelayedCallsTo cancels it and it is skipped if the
    /// target is gone by then.
    TweenId delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<void> target = {});

    /// Stops a tween where it stands, with no further callbacks, or cancels a delayed call.
    /// Finished, unknown and 0 ids are ignored.
    void kill(TweenId id);
    /// Hands a tween or a delayed call to an owner: it is killed when the connection goes,
    /// and never after this manager is gone.
    ///     call_ = library().hold(library().delayedCall(1.0, [this] { ... }));
    runtime::Connection hold(TweenId id);
    /// Stops every tween of `target` where it stands; none of them calls onComplete.
    void killTweensOf(const std::weak_ptr<void>& target);
    void killDelayedCallsTo(const std::weak_ptr<void>& target);
    /// Whether `target` has a tween, waiting out its delay or running.
    bool isTweening(const std::weak_ptr<void>& target) const;

private:
    struct Channel {
        Property property;
        double start;
        double end;
        bool readStart;  // `to` reads its start value when the tween starts
        bool active = true;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<void> target;
        bool hasTarget;
        std::int64_t startUs;
        std::int64_t durationUs;
        Ease ease;
        std::vector<Channel> channels;
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        bool started = false;
        bool dead = false;
    };
    struct Call {
        runtime::CallId clockId;
        std::weak_ptr<void> target;
        bool hasTarget;
        std::function<void()> fn;
    };

    TweenId add(std::weak_ptr<void> target, double duration, std::vector<Channel> channels,
                TweenOptions options);
    void sync();
    void tick();
    void step(Tween& tween);
    bool stopped(Tween& tween) const;
    void overwriteFor(const Tween& starting);
    void fire(TweenId id);
    void sweep();

    runtime::Clock& clock_;
    runtime::CallId tickerId_ = 0;
    std::weak_ptr<const void> tickerAlive_;  // expires when the clock drops the ticker
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::map<TweenId, Call> calls_;
    bool ticking_ = false;
    runtime::Lifetime lifetime_;
};

/// The tweening library's manager, on runtime::Timeline::instance().tweenClock().
TweenManager& library();

}  // namespace tween
