#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <memory>

#include "platform/di/ViewLayer.h"

namespace di {

/// Puts screens into the content layer and takes them out. Adding a view the layer already
/// holds changes nothing; removing one it does not hold changes nothing.
class ViewManager {
public:
    explicit ViewManager(std::shared_ptr<ViewLayer> layer) : layer_(std::move(layer)) {}

    void addView(const std::shared_ptr<ViewObject>& view);
    void removeView(const std::shared_ptr<ViewObject>& view, bool dispose = false);
    bool holdsView(const ViewObject& view) const { return layer_->holdsView(view); }

private:
    std::shared_ptr<ViewLayer> layer_;
};

}  // namespace di
