#include "platform/runtime/Console.h"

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

void Console::setSink(Sink s) { sink() = std::move(s); }

}  // namespace runtime
