/*
 * Finds the cursor by hit testing the tree as a touch would, then asking the hit node and its
 * ancestors in turn.
 */
#include "platform/display/PointerCursor.h"

#include "platform/display/DisplayObjectContainer.h"

namespace display {

PointerCursor pointerCursorAt(DisplayObject& root, double stageX, double stageY) {
    // A miss returns null, so the loop never runs and the arrow stays.
    for (const DisplayObject* node = root.hitTest({stageX, stageY}, true); node;
         node = node->parent()) {
        if (node->wantsHandCursor()) return PointerCursor::Hand;
    }
    return PointerCursor::Arrow;
}

}  // namespace display
