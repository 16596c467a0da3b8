/*
 * Implements the mediators' shared tap guard and bus sending.
 */
#include "mahjong/mediator/BaseMediator.h"

#include "platform/runtime/Timeline.h"

BaseMediator::BaseMediator() = default;

bool BaseMediator::applyTouchBlocked() {
    // Refused taps do not extend the guard: accepted at 0 s, refused at 0.3 s, accepted at 0.6 s.
    if (touchBlock) return true;
    touchBlock = true;
    runtime::Timeline::instance().frameClock().delayedCall(TOUCH_BLOCK_SECONDS,
                                                           guard([this] { touchBlock = false; }));
    return false;
}

void BaseMediator::dispatch(events::Event&& event) {
    if (_dispatcher) _dispatcher->dispatchEvent(event);
}
