#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace display {

/// A node with ordered children, drawn first to last (the last on top). Adding sends "added"
/// (bubbling) on the child and then "addedToStage" through its subtree when the container is
/// on a stage; removing sends "removed" and "removedFromStage" while the child is still in
/// the tree, then takes it out. A child added elsewhere leaves its old parent first. An
/// optional clip rectangle (local units, axis-aligned on the stage) cuts drawing and hits.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// `index` is clamped to 0..numChildren.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Not a child: nothing happens.
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false) {
        removeChild(child.get(), dispose);
    }
    void removeChildAt(int index, bool dispose = false);
    /// Removes the children from `begin` to `end` inclusive (-1: the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    /// Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    /// Sends `event` to this node and every node below it, in tree order; the nodes are listed
    /// before the first listener runs.
    void broadcastEvent(Event& event);

    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local, bool forTouch = true) override;
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;

private:
    void collect(std::vector<std::shared_ptr<DisplayObject>>& out);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rectangle> clipRect_;
};

}  // namespace display
