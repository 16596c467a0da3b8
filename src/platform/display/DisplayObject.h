#pragma once

// The display tree of the display engine.
//
// Every node is a DisplayObject held by shared_ptr (make them with std::make_shared); a parent
// owns its children and a child knows its parent by a plain pointer. Each node has a position,
// a pivot (the local point that lands on the position), scale, rotation (radians), alpha
// (0..1), visibility, touchability (false shuts off hit tests of the whole subtree) and a
// name. Bounds and points convert between the spaces of any two nodes of one tree.
//
// Events: dispatchEvent runs this node's listeners and, for a bubbling event, those of each
// parent up to the root. The chain is fixed and held by shared ownership before the first
// listener runs, so a listener may remove or dispose any node of it: destruction waits for
// the end of the send. dispose() drops the node's listeners, its tweens and delayed calls on
// both clocks, and (for containers) disposes the children; a disposed node must not be reused.

#include <memory>
#include <string>

#include "platform/display/EventCore.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderState.h"

namespace display {

class DisplayObjectContainer;
class Painter;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double x, double y) { x_ = x, y_ = y; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    /// Radians, kept in -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    /// The filter drawn over this node and its subtree (null: none).
    const std::shared_ptr<const ColorMatrixFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<const ColorMatrixFilter> f) { filter_ = std::move(f); }

    /// The width and height of the bounds in the parent's space; writing changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    /// The top of the tree this node is in (itself when it has no parent).
    const DisplayObject* root() const;
    /// The stage above this node, or null while it is not on one.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// Position, pivot, scale and rotation as one transform into the parent's space.
    Matrix transformationMatrix() const;
    /// The transform from this node's space into `targetSpace` (null: the space the root stands in;
    /// the stage for a node on a stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    /// The axis-aligned bounds of this node in `targetSpace` (null: the space the root stands in;
    /// the stage for a node on a stage).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    /// The node under `local` (this node's space), or null. For touches, invisible and
    /// untouchable nodes are skipped; alpha 0 still hits.
    virtual DisplayObject* hitTest(const Point& local, bool forTouch = true);
    /// Whether a pointer over this node shows the hand cursor (buttons that take a press).
    virtual bool wantsHandCursor() const { return false; }

    void dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

    /// Draws this node; the caller has folded this node's transform and alpha into `state`.
    virtual void render(Painter& painter, const RenderState& state) = 0;

    virtual void dispose();
    bool disposed() const { return disposed_; }

    /// The box around a local rectangle's four corners after `m`.
    static Rectangle transformedBounds(const Rectangle& local, const Matrix& m);

protected:
    /// The transform from this node into the space the root of its tree stands in.
    Matrix toRootMatrix() const;

private:
    friend class DisplayObjectContainer;

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    bool removing_ = false;
    std::string name_;
    std::shared_ptr<const ColorMatrixFilter> filter_;
    DisplayObjectContainer* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace display
