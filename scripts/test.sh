#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test; then builds the engine
# optimised with its array bounds checks (the checked preset) and runs the answer files there, so
# that the optimised and the debug engine are held to the same bytes; last, the release build and
# the screenshots, which must print no warning and no error line.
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

# Runs a step, showing its output, and fails when a line of it is a warning or an error: a clean
# build and a clean screenshot run print none that is not one.
quiet() {
  local log
  log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  if grep -nE '[Ww]arning[:[]|(^|[^A-Za-z])Error([: ]|$)' "$log" >&2; then
    echo "$* printed the warnings or errors above" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
cmake --preset release >/dev/null
quiet cmake --build --preset release
quiet bash scripts/screenshots.sh
