/*
 * Runs tweens and delayed calls on one clock. The creating methods turn their arguments into
 * channels and hand them to add(), and a ticker on the clock then steps the tweens at each tick
 * until they finish, are killed or lose their target. Delayed calls wait on the clock itself and
 * come back through fire(). A dead tween is first marked and later removed by sweep(), which holds
 * back during a tick. Methods that change the lists call sync() first, so nothing from before a
 * clock reset survives into the new time.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {

namespace {

// Far beyond any game's lifetime, yet small enough that sums of times cannot overflow.
constexpr std::int64_t kMaxUs = std::numeric_limits<std::int64_t>::max() / 4;

// Seconds as whole microseconds; negative and NaN count as 0.
std::int64_t toUs(double seconds) {
    // 0.25 s becomes 250000. The negated test below also catches NaN, for which every comparison
    // is false.
    const double us = seconds * 1e6;
    if (!(us > 0.0)) return 0;
    if (us >= static_cast<double>(kMaxUs)) return kMaxUs;
    return std::llround(us);
}

// Tweens and delayed calls draw from the same counter, so an id names one or the other and kill()
// needs no hint. Ids start at 1, leaving 0 to mean none.
TweenId nextId() {
    static TweenId last = 0;
    return ++last;
}

// Compares owners rather than addresses, which still works after the target is destroyed, when
// lock() would give null for both.
bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Empty, as opposed to expired: an expired pointer still names its (gone) owner.
bool isEmpty(const std::weak_ptr<void>& p) {
    return sameOwner(p, std::weak_ptr<void>{});
}

}  // namespace

TweenManager::TweenManager(runtime::Clock& clock) : clock_(clock) {
    sync();
}

TweenManager::~TweenManager() {
    // After a clock reset the stored ids no longer stand for anything of this manager's, so they
    // are left alone.
    if (!tickerAlive_.expired()) {
        clock_.removeTicker(tickerId_);
        for (const auto& [id, call] : calls_) clock_.cancel(call.clockId);
    }
}

// The ticker's closure holds the only lasting reference to the token behind tickerAlive_. When the
// clock destroys that closure, the token expires, and the next sync() notices it and registers a
// new ticker.
void TweenManager::sync() {
    if (!tickerAlive_.expired()) return;
    // The clock dropped the ticker and every pending call (the timeline was reset): the tweens and
    // calls kept here belong to the time before, so they go too.
    for (const auto& tween : tweens_) tween->dead = true;
    tweens_.clear();
    calls_.clear();
    auto alive = std::make_shared<char>(0);
    tickerAlive_ = alive;
    // Idle without tweens: its delayed calls wait on the clock, not on frames.
    tickerId_ =
        clock_.addTicker([this, alive](double) { tick(); }, [this] { return !tweens_.empty(); });
}

TweenId TweenManager::to(std::weak_ptr<void> target, double duration,
                         std::vector<PropertyValue> values, TweenOptions options) {
    std::vector<Channel> channels;
    channels.reserve(values.size());
    // The start value is left at 0 and flagged to be read at the first step, so a delayed tween
    // begins from whatever value the property has by then.
    for (auto& v : values) channels.push_back({std::move(v.property), 0.0, v.value, true});
    return add(std::move(target), duration, std::move(channels), std::move(options));
}

TweenId TweenManager::from(std::weak_ptr<void> target, double duration,
                           std::vector<PropertyValue> values, TweenOptions options) {
    // An expired target means the accessors may reach into a destroyed object, so neither is
    // called. An empty target is not gone: it means the tween has no owner.
    const bool targetGone = !isEmpty(target) && target.expired();
    std::vector<Channel> channels;
    channels.reserve(values.size());
    for (auto& v : values) {
        Property& p = v.property;
        // The present value becomes the end, and must be read before the next line overwrites it.
        // Example: a property at 1 tweened from 0 jumps to 0 at once, even with a delay, and later
        // runs back to 1.
        const double end = !targetGone && p.get ? p.get() : v.value;
        if (!targetGone && p.set) p.set(v.value);
        channels.push_back({std::move(p), v.value, end, false});
    }
    return add(std::move(target), duration, std::move(channels), std::move(options));
}

TweenId TweenManager::tweenValue(double startValue, double endValue, double duration,
                                 std::function<void(double)> onValue, TweenOptions options) {
    std::vector<Channel> channels;
    // The value callback takes the place of a property setter; with no getter and a known start
    // there is nothing to read later.
    channels.push_back({Property{"", {}, std::move(onValue)}, startValue, endValue, false});
    return add({}, duration, std::move(channels), std::move(options));
}

TweenId TweenManager::add(std::weak_ptr<void> target, double duration,
                          std::vector<Channel> channels, TweenOptions options) {
    sync();
    auto tween = std::make_shared<Tween>();
    tween->id = nextId();
    // Must be noted before the move below empties the parameter, and it later tells an ownerless
    // tween from one whose target has died.
    tween->hasTarget = !isEmpty(target);
    tween->target = std::move(target);
    tween->startUs = clock_.nowUs() + toUs(options.delay);
    tween->durationUs = toUs(duration);
    tween->ease = options.ease ? std::move(options.ease) : Ease(Easing::quadOut);
    tween->channels = std::move(channels);
    tween->onStart = std::move(options.onStart);
    tween->onUpdate = std::move(options.onUpdate);
    tween->onComplete = std::move(options.onComplete);
    tweens_.push_back(tween);
    return tween->id;
}

TweenId TweenManager::delayedCall(double seconds, std::function<void()> fn,
                                  std::weak_ptr<void> target) {
    sync();
    const TweenId id = nextId();
    const bool hasTarget = !isEmpty(target);
    // The clock gets only the id, and fire() looks the call up again, so an entry already removed
    // is simply not found.
    const runtime::CallId clockId = clock_.delayedCall(seconds, [this, id] { fire(id); });
    calls_.emplace(id, Call{clockId, std::move(target), hasTarget, std::move(fn)});
    return id;
}

void TweenManager::fire(TweenId id) {
    auto it = calls_.find(id);
    if (it == calls_.end()) return;
    // The entry is taken out before the function runs, so the function may add or kill delayed
    // calls, its own id included, without disturbing what is being run.
    Call call = std::move(it->second);
    calls_.erase(it);
    if (call.hasTarget && call.target.expired()) return;
    if (call.fn) call.fn();
}

// The connection works for a tween or a delayed call, as kill() searches both.
runtime::Connection TweenManager::hold(TweenId id) {
    return runtime::Connection(id, lifetime_.guard([this, id] { kill(id); }));
}

void TweenManager::kill(TweenId id) {
    if (id == 0) return;
    sync();
    // A delayed call is also cancelled on the clock; a tween is only marked, then swept at once or
    // at the end of the running tick.
    if (auto it = calls_.find(id); it != calls_.end()) {
        clock_.cancel(it->second.clockId);
        calls_.erase(it);
        return;
    }
    for (const auto& tween : tweens_) {
        if (tween->id == id) tween->dead = true;
    }
    sweep();
}

void TweenManager::killTweensOf(const std::weak_ptr<void>& target) {
    // Without this test an empty target would match every ownerless tween, as two empty pointers
    // compare as the same owner.
    if (isEmpty(target)) return;
    sync();
    for (const auto& tween : tweens_) {
        if (sameOwner(tween->target, target)) tween->dead = true;
    }
    sweep();
}

void TweenManager::killDelayedCallsTo(const std::weak_ptr<void>& target) {
    if (isEmpty(target)) return;
    sync();
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (sameOwner(it->second.target, target)) {
            clock_.cancel(it->second.clockId);
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts tweens still waiting out their delay. Being const it cannot call sync(), so after a clock
// reset it answers false instead of reading the stale list.
bool TweenManager::isTweening(const std::weak_ptr<void>& target) const {
    if (isEmpty(target) || tickerAlive_.expired()) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        return !t->dead && sameOwner(t->target, target);
    });
}

void TweenManager::tick() {
    // A destructor does the closing work so that it also happens when a callback throws; otherwise
    // ticking_ would stay true and block each later sweep.
    struct EndOfTick {
        TweenManager& manager;
        ~EndOfTick() {
            manager.ticking_ = false;
            manager.sweep();
        }
    };
    ticking_ = true;
    EndOfTick end{*this};
    // Tweens added by callbacks wait for the next frame; killed ones are only marked here.
    const auto snapshot = tweens_;
    // The copied list shares ownership, so a tween stays valid for its step even if a callback
    // makes sync() clear the member list.
    for (const auto& tween : snapshot) step(*tween);
}

// The death of a target is noticed here, when the tween is next looked at. Marking it dead lets
// sweep() drop it, and its remaining callbacks do not run.
bool TweenManager::stopped(Tween& tween) const {
    if (!tween.dead && tween.hasTarget && tween.target.expired()) tween.dead = true;
    return tween.dead;
}

void TweenManager::step(Tween& tween) {
    if (stopped(tween)) return;
    const std::int64_t nowUs = clock_.nowUs();
    if (nowUs < tween.startUs) return;
    if (!tween.started) {
        tween.started = true;
        // Older tweens lose the shared properties before the start values are read.
        overwriteFor(tween);
        for (auto& c : tween.channels) {
            if (c.readStart && c.property.get) c.start = c.property.get();
        }
        if (tween.onStart) {
            tween.onStart();
            // The callback may have killed this tween or destroyed its target, and the setters
            // below must not run then.
            if (stopped(tween)) return;
        }
    }
    // Time counts from the planned start, not from the first frame after it: a tween due at 100 ms
    // and first stepped at 116 ms is already 16 ms in.
    const std::int64_t elapsedUs = nowUs - tween.startUs;
    // A zero duration is finished at its first step, which also keeps the division below from
    // dividing by zero.
    const bool finished = elapsedUs >= tween.durationUs;
    const double eased =
        finished
            ? 1.0
            : tween.ease(static_cast<double>(elapsedUs) / static_cast<double>(tween.durationUs));
    for (const auto& c : tween.channels) {
        if (!c.active || !c.property.set) continue;
        // The last step writes the end value itself, so neither rounding nor a custom easing that
        // misses 1 can leave the property slightly off.
        c.property.set(finished ? c.end : c.start + (c.end - c.start) * eased);
    }
    if (tween.onUpdate) {
        tween.onUpdate();
        if (stopped(tween)) return;
    }
    if (finished) {
        tween.dead = true;  // killing it from its own onComplete finds nothing to kill
        if (tween.onComplete) tween.onComplete();
    }
}

// Takes properties, matched by name, away from tweens already running on the same target. Example:
// one tween moves x and y, and a new one starts on x; the old one goes on with y alone. If another
// then takes y, the old one has nothing left and dies without its onComplete. Tweens still in
// their delay are spared and do their own overwriting when they start.
void TweenManager::overwriteFor(const Tween& starting) {
    if (!starting.hasTarget || starting.channels.empty()) return;
    for (const auto& other : tweens_) {
        if (other.get() == &starting || other->dead || !other->started ||
            !sameOwner(other->target, starting.target)) {
            continue;
        }
        bool lostOne = false;
        bool keepsOne = false;
        for (auto& c : other->channels) {
            if (!c.active) continue;
            const bool taken =
                std::any_of(starting.channels.begin(), starting.channels.end(),
                            [&](const Channel& s) { return s.property.name == c.property.name; });
            if (taken) {
                c.active = false;
                lostOne = true;
            } else {
                keepsOne = true;
            }
        }
        // Both flags are needed: a tween that had no channels to begin with lost nothing and keeps
        // running for its callbacks.
        if (lostOne && !keepsOne) other->dead = true;
    }
}

void TweenManager::sweep() {
    // During a tick the list may be in the middle of a loop further up the call stack; the end of
    // the tick sweeps instead.
    if (ticking_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead; });
}

// Created on the first call and shared by all callers, on the timeline's tween clock.
TweenManager& library() {
    static TweenManager manager(runtime::Timeline::instance().tweenClock());
    return manager;
}

}  // namespace tween
