/*
 * Sends frame time down the tree and ends hit testing at the root, so a point within the stage
 * that no child claims returns the stage.
 */
#include "platform/display/Stage.h"

#include "platform/display/EnterFrameEvent.h"

namespace display {

void Stage::advanceTime(double seconds) {
    EnterFrameEvent event(seconds);
    broadcastEvent(event);
}

DisplayObject* Stage::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Unlike Rectangle::contains, the far edges count as inside.
    if (local.x < 0 || local.y < 0 || local.x > width_ || local.y > height_) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    return this;
}

}  // namespace display
