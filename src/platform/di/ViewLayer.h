#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <memory>

#include "platform/di/ViewWatcher.h"

namespace di {

/// The display container that a view manager puts screens into (the content layer). The
/// display engine's container implements it.
class ViewLayer {
public:
    virtual ~ViewLayer() = default;
    /// Adds the view on top of the layer's children.
    virtual void addView(const std::shared_ptr<ViewObject>& view) = 0;
    /// Takes a child out, disposing it when asked.
    virtual void removeView(const std::shared_ptr<ViewObject>& view, bool dispose) = 0;
    virtual bool holdsView(const ViewObject& view) const = 0;
};

}  // namespace di
