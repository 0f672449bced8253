#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test; then builds the engine
# optimised with its array bounds checks (the checked preset) and runs the answer files there, so
# that the optimised and the debug engine are held to the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)" "$@"
cmake --preset checked >/dev/null
cmake --build --preset checked --target answer_tests
ctest --preset checked -j "$(nproc)"
