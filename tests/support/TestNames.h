#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

/// A test name made from free text: letters and digits stay, every other run of characters
/// becomes one '_' (none at either end), so a case of a table names itself in the test list.
inline std::string testName(std::string_view text) {
    std::string name;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
}

}  // namespace testsupport
