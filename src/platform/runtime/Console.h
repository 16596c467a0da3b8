#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

/// The runtime's debug output: one line per call, to standard output (tests capture it).
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Writes `line` as it stands: for lines whose marker is part of the text itself.
    static void log(std::string_view line);
    /// Writes "[" + tag + "] " + text: the one place where a component's tag is put before
    /// its line, so every tagged line of the program has the same shape.
    static void log(std::string_view tag, std::string_view text);

    /// How much of an outside text (a reply body) a log line shows.
    static constexpr std::size_t kExcerptBytes = 200;
    /// The start of `text` for a log line: at most `maxBytes` bytes, cut before a partial UTF-8
    /// character, control characters shown as blanks so the line stays one line, and the whole
    /// length told when something was left out.
    static std::string excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);

private:
    friend struct testsupport::PlatformState;
    /// Replaces where lines go; an empty sink restores standard output.
    static void setSink(Sink sink);
};

}  // namespace runtime
