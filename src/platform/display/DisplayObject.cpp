/*
 * Holds what every node shares: its place in the parent, conversion between spaces, the default
 * hit test, and the sending of events up the parent chain. Conversions multiply transforms from a
 * node up to its root, and go down into another node by inverting that node's own chain. Sizes are
 * not stored but measured from the bounds, so setting one rewrites the scale.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenManager.h"

namespace display {

void DisplayObject::setRotation(double radians) {
    constexpr double pi = std::numbers::pi;
    // fmod keeps the sign and leaves a value between -2 pi and 2 pi, so one correction is enough:
    // 1.5 pi becomes -0.5 pi.
    radians = std::fmod(radians, 2 * pi);
    if (radians < -pi) radians += 2 * pi;
    if (radians > pi) radians -= 2 * pi;
    rotation_ = radians;
}

void DisplayObject::setAlpha(double v) {
    // NaN is replaced first because clamp would let it through: its comparisons with the limits
    // are all false.
    alpha_ = std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0);
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    // Measured at scale 1 so that rotation and pivot need no special case.
    scaleX_ = 1.0;
    // A node 50 wide at scale 1 that is set to 100 gets scale 2, whatever its scale was before.
    // With no natural width there is nothing to divide by, and the scale stays 1.
    const double natural = width();
    if (natural != 0.0) scaleX_ = w / natural;
}

void DisplayObject::setHeight(double h) {
    scaleY_ = 1.0;
    const double natural = height();
    if (natural != 0.0) scaleY_ = h / natural;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent may have held the last reference, so nothing here may touch this node after
        // the call.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

Matrix DisplayObject::transformationMatrix() const {
    return Matrix::of(x_, y_, pivotX_, pivotY_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::toRootMatrix() const {
    Matrix m;
    for (const DisplayObject* node = this; node; node = node->parent_) {
        // Own transform first, then each parent's, the root's included; the order matters because
        // matrices don't commute.
        m = m.concat(node->transformationMatrix());
    }
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_ && parent_) return transformationMatrix();
    const Matrix toRoot = toRootMatrix();
    if (!targetSpace) return toRoot;
    // Up to the root, then down into the target: with plain offsets, a node at 110 from the root
    // is at 80 in a target at 30.
    return toRoot.concat(targetSpace->toRootMatrix().inverted());
}

Rectangle DisplayObject::transformedBounds(const Rectangle& r, const Matrix& m) {
    const Point corners[4] = {
        {r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    // The infinities lose to the first corner. A 10 x 20 box turned by a quarter comes out as 20 x
    // 10.
    double l = INFINITY, t = INFINITY, rr = -INFINITY, b = -INFINITY;
    for (const Point& c : corners) {
        const Point p = m.transform(c);
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, rr - l, b - t};
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return toRootMatrix().transform(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return toRootMatrix().inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    if (event.target() == nullptr) event.setTarget(this);
    if (!event.bubbles()) {
        if (event.firstVisitOf(this)) invokeListeners(event);
        return;
    }
    // The chain is fixed before any listener runs; shared ownership keeps each node alive
    // (though perhaps removed or disposed) until the send is over.
    std::vector<std::shared_ptr<DisplayObject>> owners;
    std::vector<DisplayObject*> chain;
    for (DisplayObject* node = this; node; node = node->parent_) {
        chain.push_back(node);
        // A node that no shared_ptr owns stays in the chain but is not kept alive by it.
        if (auto owner = node->weak_from_this().lock()) owners.push_back(std::move(owner));
    }
    for (DisplayObject* node : chain) {
        if (event.firstVisitOf(node)) node->invokeListeners(event);
        if (event.propagationStopped()) break;
    }
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    const std::weak_ptr<void> self = weak_from_this();
    // Tweens and delayed calls are looked up by the node's shared ownership, so a node without it
    // has no handle to pass and skips this.
    if (!self.expired()) {
        tween::library().killTweensOf(self);
        tween::library().killDelayedCallsTo(self);
        juggler().killTweensOf(self);
        juggler().killDelayedCallsTo(self);
    }
}

}  // namespace display
