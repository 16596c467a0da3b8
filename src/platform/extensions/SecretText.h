#pragma once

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
