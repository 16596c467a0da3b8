/*
 * Guards the layer against repeats: a null view, a second add or an unmatched removal never
 * reaches it.
 */
#include "platform/di/ViewManager.h"

namespace di {

void ViewManager::addView(const std::shared_ptr<ViewObject>& view) {
    if (!view || layer_->holdsView(*view)) return;
    layer_->addView(view);
}

void ViewManager::removeView(const std::shared_ptr<ViewObject>& view, bool dispose) {
    if (!view || !layer_->holdsView(*view)) return;
    layer_->removeView(view, dispose);
}

}  // namespace di
