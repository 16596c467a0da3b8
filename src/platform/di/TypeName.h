#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <string>
#include <typeinfo>

namespace di {

/// The readable, namespace-qualified name of a class ("runtime::Timer"), used in wiring errors.
class TypeName {
public:
    static std::string of(const std::type_info& type);

    template <class T>
    static std::string of() {
        return of(typeid(T));
    }
};

}  // namespace di
