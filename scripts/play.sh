#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${BUILD_DIR:-build}/mahjong" "$@"
