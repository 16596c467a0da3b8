#pragma once

#include <functional>

#include "platform/tween/TweenManager.h"

namespace tween {

/// A delayed call of the tweening library: `fn` runs once, `seconds` from now on the tween
/// clock. Cancel it with killDelayedCall when its owner goes away.
inline TweenId delayedCall(double seconds, std::function<void()> fn) {
    return library().delayedCall(seconds, std::move(fn));
}

inline void killDelayedCall(TweenId id) {
    library().kill(id);
}

}  // namespace tween
