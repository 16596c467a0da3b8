#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Building the game: the mahjong executable with its art, sounds, texts and levels (scripts/test.sh builds the rest)"
bash scripts/build.sh mahjong
exec "${BUILD_DIR:-build}/mahjong" "$@"
