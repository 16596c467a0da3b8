/*
 * Builds tween properties, each a name with a getter and a setter that work on a display object in
 * doubles. The factories differ in the name and the two accessors they pass to make, which adds
 * the weak hold on the object.
 */
#include "platform/display/TweenProperties.h"

namespace display {

namespace {

template <class Get, class Set>
tween::Property make(const char* name, const std::shared_ptr<DisplayObject>& o, Get get, Set set) {
    // Both lambdas capture this weak pointer; a shared one would keep the object alive for as long
    // as a tween holds the property.
    std::weak_ptr<DisplayObject> weak = o;
    return {name,
            [weak, get] {
                auto p = weak.lock();
                return p ? get(*p) : 0.0;
            },
            [weak, set](double v) {
                // The locked pointer lasts until set returns, so the object can't be destroyed in
                // the middle of the call.
                if (auto p = weak.lock()) set(*p, v);
            }};
}

}  // namespace

tween::Property TweenProperties::x(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "x", o, [](DisplayObject& d) { return d.x(); },
        [](DisplayObject& d, double v) { d.setX(v); });
}
tween::Property TweenProperties::y(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "y", o, [](DisplayObject& d) { return d.y(); },
        [](DisplayObject& d, double v) { d.setY(v); });
}
tween::Property TweenProperties::scaleX(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "scaleX", o, [](DisplayObject& d) { return d.scaleX(); },
        [](DisplayObject& d, double v) { d.setScaleX(v); });
}
tween::Property TweenProperties::scaleY(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "scaleY", o, [](DisplayObject& d) { return d.scaleY(); },
        [](DisplayObject& d, double v) { d.setScaleY(v); });
}
tween::Property TweenProperties::rotation(const std::shared_ptr<DisplayObject>& o) {
    // The value passes through unconverted, so tweens must use the unit that setRotation takes.
    return make(
        "rotation", o, [](DisplayObject& d) { return d.rotation(); },
        [](DisplayObject& d, double v) { d.setRotation(v); });
}
tween::Property TweenProperties::alpha(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "alpha", o, [](DisplayObject& d) { return d.alpha(); },
        [](DisplayObject& d, double v) { d.setAlpha(v); });
}
// Width and height drive the scale, so they overwrite scale tweens and are overwritten by them.
tween::Property TweenProperties::width(const std::shared_ptr<DisplayObject>& o) {
    // Only the name is shared with scaleX: getter and setter both work in width, so a tween's
    // start and end values are widths, not scale factors.
    return make(
        "scaleX", o, [](DisplayObject& d) { return d.width(); },
        [](DisplayObject& d, double v) { d.setWidth(v); });
}
tween::Property TweenProperties::height(const std::shared_ptr<DisplayObject>& o) {
    return make(
        "scaleY", o, [](DisplayObject& d) { return d.height(); },
        [](DisplayObject& d, double v) { d.setHeight(v); });
}

}  // namespace display
