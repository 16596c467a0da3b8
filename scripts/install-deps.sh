#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its build-time tools need.
# Idempotent: packages already present are left alone, and the package index is
# refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  # run time
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  zlib1g-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
  fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  # fuzz targets (clang with libFuzzer and the sanitizers' run-times), the format check
  clang libclang-rt-dev clang-format
  # build-time art tools (never linked into the game)
  libcairo2-dev libpango1.0-dev librsvg2-dev fonts-noto-core fonts-noto-cjk
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$pkg")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi

# Quiet when nothing is missing; otherwise say why the package manager runs and show its output.
echo "Installing missing packages the build needs: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
