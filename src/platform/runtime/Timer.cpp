#include "platform/runtime/Timer.h"

#include <utility>

namespace runtime {

struct Timer::State {
    Timeline* timeline = nullptr;
    double delayMs = 0;
    int repeatCount = 0;
    int currentCount = 0;
    bool running = false;
    CallId pending = 0;
    // Changes whenever the pending tick is dropped or replaced. A tick, and a tick coming back
    // from a user callback, acts only if the generation it started with is still current.
    std::uint64_t generation = 0;
    std::function<void()> onTimer;
    std::function<void()> onComplete;

    void cancelPending() {
        ++generation;
        if (pending != 0) timeline->runtimeClock().cancel(pending);
        pending = 0;
    }

    static void schedule(const std::shared_ptr<State>& s) {
        const std::uint64_t gen = ++s->generation;
        const double delayMs = s->delayMs >= 1.0 ? s->delayMs : 1.0;
        std::weak_ptr<State> weak = s;
        s->pending =
            s->timeline->runtimeClock().delayedCallMs(delayMs, [weak, gen] { tick(weak, gen); });
    }

    static void tick(const std::weak_ptr<State>& weak, std::uint64_t gen) {
        std::shared_ptr<State> s = weak.lock();
        if (!s || s->generation != gen) return;
        s->pending = 0;
        ++s->currentCount;
        // Run from a copy and without holding the state: the callback may replace itself
        // or destroy the timer.
        std::function<void()> onTimerFn = s->onTimer;
        s.reset();
        if (onTimerFn) onTimerFn();

        s = weak.lock();
        if (!s || s->generation != gen) return;
        if (s->repeatCount > 0 && s->currentCount >= s->repeatCount) {
            s->running = false;
            ++s->generation;
            std::function<void()> onCompleteFn = s->onComplete;
            s.reset();
            if (onCompleteFn) onCompleteFn();
            return;
        }
        // The runtime clock stands at this tick's due time, so the next tick comes one delay
        // after it, however late the frame that ran this one was.
        schedule(s);
    }
};

Timer::Timer(double delayMs, int repeatCount) : Timer(Timeline::instance(), delayMs, repeatCount) {}

Timer::Timer(Timeline& timeline, double delayMs, int repeatCount)
    : state_(std::make_shared<State>()) {
    state_->timeline = &timeline;
    state_->delayMs = delayMs;
    state_->repeatCount = repeatCount;
}

Timer::~Timer() {
    state_->cancelPending();
}

void Timer::start() {
    if (state_->running) return;
    state_->running = true;
    State::schedule(state_);
}

void Timer::stop() {
    if (!state_->running) return;
    state_->running = false;
    state_->cancelPending();
}

void Timer::reset() {
    stop();
    state_->currentCount = 0;
}

bool Timer::running() const {
    return state_->running;
}
int Timer::currentCount() const {
    return state_->currentCount;
}
double Timer::delay() const {
    return state_->delayMs;
}
int Timer::repeatCount() const {
    return state_->repeatCount;
}

void Timer::setDelay(double delayMs) {
    state_->delayMs = delayMs;
    if (!state_->running) return;
    state_->cancelPending();
    State::schedule(state_);
}

void Timer::setRepeatCount(int count) {
    state_->repeatCount = count;
    if (count > 0 && state_->currentCount >= count) stop();
}

void Timer::setOnTimer(std::function<void()> fn) {
    state_->onTimer = std::move(fn);
}
void Timer::setOnComplete(std::function<void()> fn) {
    state_->onComplete = std::move(fn);
}

}  // namespace runtime
