/*
 * Prints timing marks to standard error and reads the environment settings behind them, each one
 * only once per run.
 */
#include "platform/runtime/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace runtime::trace {

namespace {

double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

// An empty value counts as unset, but "0" turns tracing on. The static keeps the first answer, so
// changing the variable later has no effect.
bool enabled() {
    static const bool on = [] {
        const char* value = std::getenv("MAHJONG_TRACE");
        return value != nullptr && *value != '\0';
    }();
    return on;
}

void mark(const char* name) {
    if (!enabled()) return;
    std::fprintf(stderr, "[trace] %s %.3f\n", name, monotonicMs());
    std::fflush(stderr);
}

void count(const char* name, long n) {
    if (!enabled()) return;
    std::fprintf(stderr, "[trace] %s %ld %.3f\n", name, n, monotonicMs());
    std::fflush(stderr);
}

}  // namespace runtime::trace

namespace runtime::trace {

long menuKeyAfterMs() {
    static const long ms = [] {
        const char* value = std::getenv("MAHJONG_TRACE_MENU_MS");
        if (value == nullptr || *value == '\0') return -1L;
        char* end = nullptr;
        const long n = std::strtol(value, &end, 10);
        // The whole text must be a number: "500" gives 500, while "500ms" and "-5" give -1.
        return *end == '\0' && n >= 0 ? n : -1L;
    }();
    return ms;
}

}  // namespace runtime::trace
