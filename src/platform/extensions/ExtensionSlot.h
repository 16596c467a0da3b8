#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <memory>

namespace testsupport {
struct Services;
}

namespace extensions {

/// Where the program finds one native service: the installed implementation, or the desktop's
/// own (the service class itself, which reports itself unsupported and does nothing). Tests
/// install recording stand-ins and restore the default with an empty one.
template <class Service>
class ExtensionSlot {
public:
    static Service& get() {
        auto& installed = slot();
        return installed ? *installed : desktop();
    }

private:
    friend struct testsupport::Services;
    static void install(std::shared_ptr<Service> service) { slot() = std::move(service); }
    static std::shared_ptr<Service>& slot() {
        static std::shared_ptr<Service> installed;
        return installed;
    }
    static Service& desktop() {
        static Service unsupported;
        return unsupported;
    }
};

}  // namespace extensions
