#pragma once

// Start-up and frame marks for measuring the program from outside (bench/process_bench.py).
// With MAHJONG_TRACE set in the environment, each mark is one line on standard error,
// "[trace] NAME MS", MS being the monotonic clock (CLOCK_MONOTONIC) in milliseconds, so a
// launcher reading the same clock can time it from the exec. Without it, marks cost a test.

namespace runtime::trace {

bool enabled();
/// Writes "[trace] `name` MS" when tracing is on.
void mark(const char* name);
/// Like mark, with a count: "[trace] `name` N MS".
void count(const char* name, long n);

}  // namespace runtime::trace

namespace runtime::trace {

/// MAHJONG_TRACE_MENU_MS: when set, the host presses the menu key (F1) once, that many ms after the
/// window opened (a launcher's way to reach the pause menu); -1 when unset.
long menuKeyAfterMs();

}  // namespace runtime::trace
