#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace di {

/// A package of event classes, as the container looks handler declarations up: each class by
/// its simple name, with its constants as (constant name, type string). The game supplies the
/// packages; the container knows no event class of its own.
struct EventPackage {
    using Constants = std::vector<std::pair<std::string_view, std::string_view>>;

    struct EventClass {
        std::string_view name;
        const Constants* constants;
    };

    std::string name;
    std::vector<EventClass> classes;

    /// The class of that simple name lying in this package, or nullptr.
    const EventClass* find(std::string_view simpleName) const {
        for (const auto& c : classes) {
            if (c.name == simpleName) return &c;
        }
        return nullptr;
    }

    /// The package entry of an event class that lists its constants through constants().
    template <class E>
    static EventClass classOf(std::string_view simpleName) {
        return {simpleName, &E::constants()};
    }
};

}  // namespace di
