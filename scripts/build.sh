#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: the targets named as
# arguments, or everything without one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# One compile job per core, but no more than the free memory holds (about 1.5 GB a job for the
# larger test files), so a busy machine slows the build down instead of killing compilers.
jobs=$(nproc)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [[ "$avail_kb" -gt 0 ]]; then
  by_memory=$(( avail_kb / 1500000 ))
  (( by_memory < 1 )) && by_memory=1
  (( by_memory < jobs )) && jobs=$by_memory
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" --parallel "$jobs" "${targets[@]}"
