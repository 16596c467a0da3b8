#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <string>

namespace extensions {

/// How stand-ins record a key or account id they were handed: whether one was given, never
/// the value.
class SecretText {
public:
    static std::string mask(const std::string& secret) {
        return secret.empty() ? "<empty>" : "<set>";
    }
};

}  // namespace extensions
