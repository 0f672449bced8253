#!/usr/bin/env bash
# Renders every registered window of the desktop programs to build/screenshots/<name>.png,
# offscreen and in a fixed font (installs what is missing and builds the release preset first).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export QT_QPA_PLATFORM=offscreen
out=build/screenshots
mkdir -p "$out"
cmake --preset release >/dev/null

# Rating program
cmake --build --preset release --target zorshots
build/release/app/zorshots "$out"
