#!/usr/bin/env bash
# Installs what is missing, builds the release preset, stages the program folder and runs the main job on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/program
echo "Staged program folder: $program"
(cd "$program" && find . -mindepth 1 | sort)
