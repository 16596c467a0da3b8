#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <vector>

#include "platform/di/EventPackage.h"
#include "platform/di/ViewPackage.h"

namespace di {

/// What the container is created with besides its beans: the event packages, searched in this
/// order for the class of each handler declaration, and the view packages.
struct ContainerConfig {
    std::vector<EventPackage> eventPackages;
    std::vector<ViewPackage> viewPackages;
};

}  // namespace di
