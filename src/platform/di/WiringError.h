#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <stdexcept>
#include <string>

namespace di {

/// A programming error of a bean list or of a declaration, raised while the container wires
/// its beans: a dependency nobody provides, or a handler for an event constant that the event
/// packages do not define.
class WiringError : public std::logic_error {
public:
    explicit WiringError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace di
