/*
 * Builds one tween manager on the first call and returns that same instance afterwards.
 */
#include "platform/display/Juggler.h"

namespace display {

tween::TweenManager& juggler() {
    static tween::TweenManager manager(runtime::Timeline::instance().frameClock());
    return manager;
}

}  // namespace display
