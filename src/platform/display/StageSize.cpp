#include "platform/display/StageSize.h"

namespace display {

namespace {

struct Sizes {
    double source[2] = {568, 320};
    double kept[2] = {-1, -1};
};

Sizes& sizes() {
    static Sizes s;
    return s;
}

double keep(int axis) {
    Sizes& s = sizes();
    if (s.kept[axis] < 0) s.kept[axis] = s.source[axis];
    return s.kept[axis];
}

}  // namespace

double StageSize::width() {
    return keep(0);
}
double StageSize::height() {
    return keep(1);
}

void StageSize::set(double width, double height) {
    sizes().source[0] = width;
    sizes().source[1] = height;
}

void StageSize::reset() {
    sizes().kept[0] = -1;
    sizes().kept[1] = -1;
}

}  // namespace display
