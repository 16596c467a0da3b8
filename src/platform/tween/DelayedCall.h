#pragma once

#include <functional>

#include "platform/runtime/Timeline.h"

namespace tween {

/// A delayed call of the tweening library: `fn` runs once, `seconds` from now on the tween
/// clock. Cancel it with killDelayedCall when its owner goes away.
inline runtime::CallId delayedCall(double seconds, std::function<void()> fn) {
    return runtime::Timeline::instance().tweenClock().delayedCall(seconds, std::move(fn));
}

inline void killDelayedCall(runtime::CallId id) {
    if (id != 0) runtime::Timeline::instance().tweenClock().cancel(id);
}

}  // namespace tween
