#pragma once

#include <any>
#include <string>
#include <vector>

namespace extensions {

/// The call channel of a native extension: a named function with untyped arguments and an
/// untyped result. Errors of the native side are raised as exceptions.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual std::any call(const std::string& function, const std::vector<std::any>& args) = 0;
};

}  // namespace extensions
