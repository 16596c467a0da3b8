#!/usr/bin/env bash
# Builds the game, its libraries and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any report fails the
# run. The 390-level deal sweep runs on every MAHJONG_SWEEP_EVERY-th level only.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMAHJONG_SANITIZE=ON -DMAHJONG_BUILD_BENCH=OFF
fi
# The same bound on compile jobs as the plain build: instrumented compiles take more memory.
jobs=$(nproc)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [[ "$avail_kb" -gt 0 ]]; then
  by_memory=$(( avail_kb / 2000000 ))
  (( by_memory < 1 )) && by_memory=1
  (( by_memory < jobs )) && jobs=$by_memory
fi
cmake --build "$BUILD_DIR" --parallel "$jobs"
supp="$PWD/scripts/lsan.supp"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export MAHJONG_SWEEP_EVERY=${MAHJONG_SWEEP_EVERY:-13}
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
