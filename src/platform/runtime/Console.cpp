/*
 * Builds log lines and sends each to the installed sink, or to standard output with a newline and
 * a flush when there is none. Tagged lines go through the untagged log(), so both take the same
 * route.
 */
#include "platform/runtime/Console.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace runtime {

namespace {
Console::Sink& sink() {
    static Console::Sink s;
    return s;
}
}  // namespace

void Console::log(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Console::log(std::string_view tag, std::string_view text) {
    std::string line;
    line.reserve(tag.size() + text.size() + 3);
    line.append("[").append(tag).append("] ").append(text);
    log(line);
}

void Console::setSink(Sink s) {
    sink() = std::move(s);
}

std::string Console::excerpt(std::string_view text, std::size_t maxBytes) {
    // `end` is the first byte left out: for "aé" (3 bytes) cut at 2 it lands inside the é and
    // backs off to 1, giving "a... (3 bytes)".
    std::size_t end = std::min(text.size(), maxBytes);
    // Back off to the start of a UTF-8 character cut in two (continuation bytes are 10xxxxxx).
    if (end < text.size()) {
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    std::string out(text.substr(0, end));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    if (end < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace runtime
