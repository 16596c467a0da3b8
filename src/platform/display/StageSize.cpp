/*
 * Latches each axis separately: set changes only the source, so an axis already read keeps its
 * first value.
 */
#include "platform/display/StageSize.h"

namespace display {

double StageSize::keep(int axis) {
    if (kept_[axis] < 0) kept_[axis] = source_[axis];
    return kept_[axis];
}

double StageSize::width() {
    return keep(0);
}
double StageSize::height() {
    return keep(1);
}

void StageSize::set(double width, double height) {
    source_[0] = width;
    source_[1] = height;
}

}  // namespace display
