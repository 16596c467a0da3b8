#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <memory>

#include "platform/events/EventDispatcher.h"

namespace di {

/// A display object as the wiring sees it. Views are display objects held by shared ownership.
using ViewObject = events::EventDispatcher;

/// Told when display objects enter and leave the tree under the root. The display layer calls
/// it for every object of an added or removed subtree: viewAdded once the object is under the
/// root, viewRemoved while it is still there (before it leaves, and before a disposal).
class ViewWatcher {
public:
    virtual ~ViewWatcher() = default;
    virtual void viewAdded(const std::shared_ptr<ViewObject>& view) = 0;
    virtual void viewRemoved(const std::shared_ptr<ViewObject>& view) = 0;
};

}  // namespace di
