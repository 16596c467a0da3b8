/*
 * Lets views in and out of one display container by casting each to a display object first; a view
 * that fails the cast is ignored.
 */
#include "platform/di/ContentLayer.h"

namespace di {

void ContentLayer::addView(const std::shared_ptr<ViewObject>& view) {
    if (auto object = std::dynamic_pointer_cast<display::DisplayObject>(view)) {
        container_->addChild(std::move(object));
    }
}

void ContentLayer::removeView(const std::shared_ptr<ViewObject>& view, bool dispose) {
    auto* object = dynamic_cast<display::DisplayObject*>(view.get());
    if (object != nullptr) container_->removeChild(object, dispose);
}

bool ContentLayer::holdsView(const ViewObject& view) const {
    const auto* object = dynamic_cast<const display::DisplayObject*>(&view);
    // Only a direct child counts: a view nested deeper has another parent.
    return object != nullptr && object->parent() == container_.get();
}

}  // namespace di
