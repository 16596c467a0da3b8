/*
 * Runs delayed calls and per-frame tickers on three clocks that belong to one timeline. Each clock
 * keeps its calls in a heap by its own time; advanceBy() repeatedly takes the earliest call among
 * the running clocks, moves those clocks to its due time and runs it. Sequence numbers come from
 * the timeline, so ties are settled across clocks too. frame() does the same and then runs the
 * tickers, and one shared flag guards both against nested use.
 */
#include "platform/runtime/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/runtime/ErrorPolicy.h"

namespace runtime {

namespace {

// Far beyond any game's lifetime, yet small enough that sums of due times cannot overflow.
constexpr std::int64_t kMaxUs = std::numeric_limits<std::int64_t>::max() / 4;

// `value * scale` as whole microseconds; negative and NaN count as 0.
std::int64_t toUs(double value, double scale) {
    const double us = value * scale;
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up as
    // 0.
    if (!(us > 0.0)) return 0;
    // Clamped before rounding, because llround has no defined result for a value outside its
    // range.
    if (us >= static_cast<double>(kMaxUs)) return kMaxUs;
    return std::llround(us);
}

// Reversed on purpose: the standard heap functions keep the greatest element in front, so "later"
// as "less" puts the earliest call there.
template <class P>
bool later(const P& a, const P& b) {
    return a.dueUs != b.dueUs ? a.dueUs > b.dueUs : a.seq > b.seq;
}

// Clears the flag even when a call throws, so the timeline can be advanced again afterwards.
struct ScopeFlag {
    explicit ScopeFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopeFlag() { flag_ = false; }
    ScopeFlag(const ScopeFlag&) = delete;
    ScopeFlag& operator=(const ScopeFlag&) = delete;
    bool& flag_;
};

}  // namespace

CallId Clock::delayedCall(double seconds, std::function<void()> fn) {
    return schedule(toUs(seconds, 1e6), std::move(fn));
}

CallId Clock::delayedCallMs(double ms, std::function<void()> fn) {
    return schedule(toUs(ms, 1e3), std::move(fn));
}

CallId Clock::schedule(std::int64_t delayUs, std::function<void()> fn) {
    const CallId id = owner_.nextId();
    // The due time is in this clock's own time, so time spent stopped does not count toward the
    // delay.
    pending_.push_back(Pending{nowUs_ + delayUs, owner_.nextSeq(), id, std::move(fn)});
    std::push_heap(pending_.begin(), pending_.end(), later<Pending>);
    return id;
}

void Clock::cancel(CallId id) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const Pending& p) { return p.id == id; });
    if (it == pending_.end()) return;
    pending_.erase(it);
    // Erasing from the middle breaks the heap order, so the heap is rebuilt.
    std::make_heap(pending_.begin(), pending_.end(), later<Pending>);
}

bool Clock::isPending(CallId id) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [id](const Pending& p) { return p.id == id; });
}

CallId Clock::addTicker(std::function<void(double seconds)> fn, std::function<bool()> busy) {
    const CallId id = owner_.nextId();
    tickers_.push_back(std::make_shared<Ticker>(Ticker{id, std::move(fn), std::move(busy)}));
    return id;
}

Connection Clock::hold(CallId id) {
    // Call and ticker ids come from one counter, so an id is never both.
    return Connection(id, lifetime_.guard([this, id] {
        // Both removals ignore ids they do not know, so the one that does not apply has no effect.
        cancel(id);
        removeTicker(id);
    }));
}

void Clock::removeTicker(CallId id) {
    auto it = std::find_if(tickers_.begin(), tickers_.end(),
                           [id](const std::shared_ptr<Ticker>& t) { return t->id == id; });
    if (it == tickers_.end()) return;
    (*it)->removed = true;  // a frame in progress holds it in its snapshot
    tickers_.erase(it);
}

void Clock::setRunning(bool running) {
    if (!running && this == &owner_.runtimeClock()) return;
    running_ = running;
}

// The heap must not be empty. pop_heap moves the earliest call to the back, where it can be taken
// off cheaply.
std::function<void()> Clock::popNext() {
    std::pop_heap(pending_.begin(), pending_.end(), later<Pending>);
    std::function<void()> fn = std::move(pending_.back().fn);
    pending_.pop_back();
    return fn;
}

void Clock::runTickers() {
    // Counts all movement since the last frame, including plain advances: two of 10 ms followed by
    // frame(5) give the tickers 0.025 s.
    const std::int64_t movedUs = nowUs_ - lastTickUs_;
    lastTickUs_ = nowUs_;
    if (movedUs <= 0) return;
    const double seconds = static_cast<double>(movedUs) / 1e6;
    // Tickers may add or remove tickers while running. The copy keeps the loop valid, and a ticker
    // added now first runs in a later frame.
    const auto snapshot = tickers_;
    for (const auto& ticker : snapshot) {
        if (!ticker->removed && ticker->fn) ticker->fn(seconds);
    }
}

Timeline::Timeline() {
    // The order matters: runtimeClock(), tweenClock() and frameClock() pick clocks 0, 1 and 2.
    for (int i = 0; i < 3; ++i) clocks_.push_back(std::unique_ptr<Clock>(new Clock(*this, true)));
}

Timeline& Timeline::instance() {
    static Timeline timeline;
    return timeline;
}

bool Timeline::tickersBusy() const {
    for (const auto& clock : clocks_) {
        if (!clock->running_) continue;
        for (const auto& ticker : clock->tickers_) {
            if (!ticker->removed && (!ticker->busy || ticker->busy())) return true;
        }
    }
    return false;
}

double Timeline::msUntilNextCall() const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& clock : clocks_) {
        if (!clock->running_ || clock->pending_.empty()) continue;
        const std::int64_t inUs = std::max<std::int64_t>(0, clock->next().dueUs - clock->nowUs_);
        best = std::min(best, static_cast<double>(inUs) / 1000.0);
    }
    return best;
}

void Timeline::advance(double ms) {
    if (advancing_) contractViolated("Timeline::advance called from inside a call");
    ScopeFlag flag(advancing_);
    advanceBy(toUs(ms, 1e3));
}

void Timeline::frame(double ms) {
    if (advancing_) contractViolated("Timeline::frame called from inside a call");
    ScopeFlag flag(advancing_);
    advanceBy(toUs(ms, 1e3));
    // The flag is still set here, so a ticker cannot advance the timeline either.
    for (const auto& clock : clocks_) {
        if (clock->running_) clock->runTickers();
    }
}

void Timeline::advanceBy(std::int64_t us) {
    const std::int64_t targetUs = nowUs_ + us;
    // Searches afresh each round, since the call just run may have scheduled or cancelled calls or
    // stopped a clock.
    for (;;) {
        Clock* best = nullptr;
        std::int64_t bestUs = 0;
        for (const auto& clock : clocks_) {
            if (!clock->running_ || clock->pending_.empty()) continue;
            const auto& p = clock->next();
            // Converts to timeline time: with the timeline at 1000, a clock at 400 and a call due
            // at 700, the call falls at 1300.
            const std::int64_t dueUs = nowUs_ + std::max<std::int64_t>(0, p.dueUs - clock->nowUs_);
            if (best == nullptr || dueUs < bestUs ||
                (dueUs == bestUs && p.seq < best->next().seq)) {
                best = clock.get();
                bestUs = dueUs;
            }
        }
        // A call due exactly at the target still runs in this step.
        if (best == nullptr || bestUs > targetUs) break;
        moveTo(bestUs);
        // Popped before it runs: a call that throws is gone, and one that cancels itself
        // finds nothing to cancel.
        std::function<void()> fn = best->popNext();
        if (fn) fn();
    }
    moveTo(targetUs);
}

void Timeline::moveTo(std::int64_t us) {
    const std::int64_t deltaUs = us - nowUs_;
    if (deltaUs <= 0) return;
    nowUs_ = us;
    for (const auto& clock : clocks_) {
        // A stopped clock misses this movement for good, which is what postpones its calls.
        if (clock->running_) clock->nowUs_ += deltaUs;
    }
}

int getTimer() {
    // Integer division drops the part below a millisecond: 1999 microseconds give 1.
    return static_cast<int>(Timeline::instance().nowUs() / 1000);
}

}  // namespace runtime
