#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

namespace di {

/// A package of view classes: display objects of exactly these classes are announced to the
/// beans' view-added and view-removed operations. A class derived from a listed one is not in
/// the package.
struct ViewPackage {
    std::string name;
    std::vector<std::type_index> classes;

    bool holds(std::type_index type) const {
        return std::find(classes.begin(), classes.end(), type) != classes.end();
    }
};

}  // namespace di
