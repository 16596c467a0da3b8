#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and runs each one briefly:
# first over its seed corpus in fuzz/corpus/<name>/ (every seed must pass), then on mutated
# inputs for FUZZ_SECONDS seconds (default 5). New inputs go to a temporary folder, never into
# the committed corpus. A crash, a leak, a sanitizer report or a time-out fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-5}"
bash scripts/install-deps.sh

if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMAHJONG_FUZZ=ON -DMAHJONG_BUILD_TESTS=OFF -DMAHJONG_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" --parallel "${FUZZ_JOBS:-4}" --target fuzz_targets

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  echo "fuzz_$name: ${SECONDS_EACH}s over $(ls "$corpus" | wc -l) seeds"
  "$BUILD_DIR/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 -artifact_prefix="$scratch/$name-" "$scratch/$name" "$corpus" \
    2> "$scratch/$name.log" || {
      tail -n 40 "$scratch/$name.log"
      echo "fuzz_$name failed" >&2
      exit 1
    }
done
