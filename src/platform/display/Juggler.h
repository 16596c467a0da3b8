#pragma once

#include "platform/tween/TweenManager.h"

namespace display {

/// The display engine's own tweens and delayed calls, on the frame clock of the process-wide
/// timeline: they stand still while rendering is stopped, unlike those of tween::library().
tween::TweenManager& juggler();

}  // namespace display
