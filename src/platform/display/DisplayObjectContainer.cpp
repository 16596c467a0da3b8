/*
 * Keeps an ordered list of children and carries events, bounds, hit tests and drawing down to
 * them. Adding changes the list first and announces afterwards; removing announces first and
 * changes the list afterwards. Listeners can therefore run in the middle of either and alter the
 * tree, so both look at the child's parent again before they go on.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace display {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other owners, and their plain parent pointer
    // would then dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return child;
    // A child that is already here only changes its place; no event is sent.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, since listeners of the removal above may have changed this list and made
    // the index too large.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatchEventWith(Event::ADDED, true);
    // An "added" listener may have taken the child out or moved it on, in which case this
    // container must not announce it.
    if (stage() && child->parent_ == this) {
        Event onStage(Event::ADDED_TO_STAGE);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            c->broadcastEvent(onStage);
        } else {
            child->dispatchEvent(onStage);
        }
    }
    return child;
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(index, dispose);
}

void DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return;
    // This copy keeps the child alive through its listeners and the erase, down to the dispose at
    // the end.
    std::shared_ptr<DisplayObject> child = children_[index];
    if (child->removing_) {
        // A listener of its own removal moves it elsewhere: it was announced already.
        child->parent_ = nullptr;
        children_.erase(children_.begin() + index);
        return;
    }
    // Marks the removal as under way, so that a nested one started by a listener takes the short
    // path above and sends no second round of events.
    child->removing_ = true;
    // Announced while the child is still in the tree: listeners may look up its stage.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage()) {
        Event offStage(Event::REMOVED_FROM_STAGE);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            c->broadcastEvent(offStage);
        } else {
            child->dispatchEvent(offStage);
        }
    }
    child->removing_ = false;
    // A listener may have moved it already.
    auto pos = std::find(children_.begin(), children_.end(), child);
    if (pos != children_.end() && child->parent_ == this) {
        child->parent_ = nullptr;
        children_.erase(pos);
    }
    if (dispose) child->dispose();
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // The same index is removed each time because later children move down: 1 to 3 of five
    // children removes index 1 three times and leaves the first and the last.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    // Negative indices count from the end: -1 is the last child, and with three children -4 is
    // still out of range and gives null.
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(
    const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) return;
    // Holds the child while it is out of the list, where the erased entry may have been its only
    // owner.
    auto keep = children_[old];
    children_.erase(children_.begin() + old);
    // The range is that of the list without the child: with three children, index 3 becomes 2, the
    // top.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (; object; object = object->parent()) {
        if (object == this) return true;
    }
    return false;
}

void DisplayObjectContainer::collect(std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (const auto& child : children_) {
        // Parent before its subtree, siblings in drawing order. The shared pointers keep the
        // listed nodes alive while listeners change the tree.
        out.push_back(child);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) c->collect(out);
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    // A container that no shared_ptr owns can't be put in the list, so it gets the event directly,
    // ahead of its descendants.
    if (auto self = weak_from_this().lock())
        nodes.push_back(self);
    else
        dispatchEvent(event);
    collect(nodes);
    for (const auto& node : nodes) {
        // dispatchEvent sets the target only when it is null; without this reset, every node would
        // see the first one as target.
        event.setTarget(nullptr);
        node->dispatchEvent(event);
    }
}

// Invisible children count too, and the clip rectangle does not shrink the result. An empty
// container gives a box of no size at its own origin.
Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        const Point p = getTransformationMatrix(targetSpace).transform({0, 0});
        return {p.x, p.y, 0, 0};
    }
    bool first = true;
    Rectangle out;
    for (const auto& child : children_) {
        const Rectangle r = child->getBounds(targetSpace);
        // The first child's box starts the union, so the default rectangle never takes part in it.
        out = first ? r : out.united(r);
        first = false;
    }
    return out;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    // Backwards, because the last child is drawn on top and must win. The container never returns
    // itself, so a point that misses the children gives null.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[i].get();
        const Point p = child->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = child->hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
    // Each pushClip needs the popClip at the end, so the loop must not return early.
    if (clipRect_) painter.pushClip(transformedBounds(*clipRect_, state.matrix));
    // A snapshot: a child drawn may not change the list, but a bad one must not crash us.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* child = children_[i].get();
        if (!child->visible() || child->alpha() <= 0.0 || child->scaleX() == 0.0 ||
            child->scaleY() == 0.0) {
            continue;
        }
        RenderState s;
        s.matrix = child->transformationMatrix().concat(state.matrix);
        // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A filter is not combined:
        // the nearest one replaces those above it.
        s.alpha = state.alpha * child->alpha();
        s.filter = child->filter() ? child->filter().get() : state.filter;
        child->render(painter, s);
    }
    if (clipRect_) painter.popClip();
}

void DisplayObjectContainer::dispose() {
    // Iterates over a copy, so a child's dispose may change the list. The children are disposed
    // but not taken out.
    const auto kids = children_;
    for (const auto& child : kids) child->dispose();
    DisplayObject::dispose();
}

}  // namespace display
