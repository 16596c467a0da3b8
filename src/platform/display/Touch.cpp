/*
 * Holds one touch's current and previous stage positions, which moveTo shifts along, so movement
 * is the difference of the last two recorded positions.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchPhase.h"

namespace display {

Touch::Touch(int id, double stageX, double stageY)
    : id_(id), phase_(TouchPhase::BEGAN), x_(stageX), y_(stageY), prevX_(stageX), prevY_(stageY) {}

DisplayObject* Touch::target() const {
    return target_.lock().get();
}

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({x_, y_}) : Point{x_, y_};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({prevX_, prevY_}) : Point{prevX_, prevY_};
}

// Both points are converted with the space's present transform, so moving the space between frames
// adds no movement.
Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    for (const DisplayObject* node = target(); node; node = node->parent()) {
        if (node == object) return true;
    }
    return false;
}

void Touch::moveTo(double stageX, double stageY) {
    // Saved before the overwrite: from (10, 5), moveTo(14, 5) gives a stage movement of (4, 0).
    prevX_ = x_;
    prevY_ = y_;
    x_ = stageX;
    y_ = stageY;
}

}  // namespace display
