#pragma once

#include "platform/runtime/Timer.h"

namespace testsupport {

/// A timer's settings changed while it runs, which the program never does: it makes each
/// timer with the repeat count it keeps.
struct Timers {
    /// When the count already reached the new repeat count, the timer stops.
    static void setRepeatCount(runtime::Timer& timer, int count) { timer.setRepeatCount(count); }
};

}  // namespace testsupport
