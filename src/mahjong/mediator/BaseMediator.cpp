#include "mahjong/mediator/BaseMediator.h"

#include "platform/runtime/Timeline.h"

BaseMediator::BaseMediator() : lifetime_(std::make_shared<int>(0)) {}

bool BaseMediator::applyTouchBlocked() {
    if (touchBlock) return true;
    touchBlock = true;
    std::weak_ptr<int> alive = lifetime_;
    runtime::Timeline::instance().frameClock().delayedCall(TOUCH_BLOCK_SECONDS, [this, alive] {
        if (alive.lock()) touchBlock = false;
    });
    return false;
}

void BaseMediator::dispatch(display::Event&& event) {
    if (_dispatcher) _dispatcher->dispatchEvent(event);
}
