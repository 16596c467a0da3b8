#pragma once

#include <functional>
#include <string_view>

namespace runtime {

/// The runtime's debug output: one line per call. Tests capture it with a sink.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void log(std::string_view line);
    /// Replaces where lines go; an empty sink restores standard output.
    static void setSink(Sink sink);
};

}  // namespace runtime
