#pragma once

// Runtime layer: the languages the user prefers, as the operating system lists them.
// Each entry is a language code, with the region after a "-" when the system gives one
// ("pt-BR", "en"). The list is read from SDL on every call (tests put a fixed list in its
// place and the system's back afterwards).

#include <optional>
#include <string>
#include <vector>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

class PreferredLocales {
public:
    /// The preferred languages, most preferred first; empty when the system names none.
    static std::vector<std::string> list();

private:
    friend struct testsupport::PlatformState;
    /// Replaces what list() gives; std::nullopt returns to the system's list.
    static void setOverride(std::optional<std::vector<std::string>> locales);
};

}  // namespace runtime
