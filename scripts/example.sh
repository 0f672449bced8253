#!/usr/bin/env bash
# Installs what is missing, builds the release preset's programs and shipped data (no tests), stages
# the program folder and rates the example house PROJECTS/ExampleHouse.PRO with the engine over the
# year: first the rating program headless, as an outside program drives it (the project exported as
# runtime XML, then imported, simulated and written back with its star rating, then imported again
# and its summary report printed to PDF), then both of its variations with the command-line rater
# zorrate.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset release >/dev/null
# The whole program folder (the rating program, the engine, the viewer and every data file they
# read, the viewer's period presets too) and the command-line rater.
cmake --build --preset release --target program_folder zorrate
program=build/release/program
# Qt wants a private runtime folder; without one it says it made up its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$PWD/build/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

# The batch modes work in the program folder; one batch run at a time per folder.
run() {
  echo "\$ zorvath4 $*"
  local code=0
  (cd "$program" && ./zorvath4 "$@") || code=$?
  if [ "$code" -ne 0 ]; then
    echo "zorvath4 $* failed with exit code $code" >&2
    exit "$code"
  fi
}
echo "== Example house, headless in the rating program"
run iS PROJECTS/ExampleHouse.PRO -
run FB OUTPUT/ExampleHouse.XML
stars=$(grep -m1 -o '<dvStarRating>[^<]*</dvStarRating>' "$program/OUTPUT/ExampleHouse.XML" | sed 's/<[^>]*>//g')
# The XML keeps the rating with two decimals; the reports and zorrate print it with one.
echo "Star rating written into $program/OUTPUT/ExampleHouse.XML (two decimals): $stars stars."
# FI imports the runtime XML, runs the engine and prints the summary report as a PDF beside it.
run FI OUTPUT/ExampleHouse.XML - 0
echo "Summary report $program/OUTPUT/ExampleHouse.PDF (one decimal):"
summary=$(pdftotext -layout "$program/OUTPUT/ExampleHouse.PDF" -)
grep -m1 "STARS" <<<"$summary" | sed 's/^ *//'

for variation in "Base" "Ceiling uninsulated"; do
  echo "== Example house, variation \"$variation\""
  build/release/tools/zorrate --program-dir "$program" --variation "$variation" "$program/PROJECTS/ExampleHouse.PRO"
done
echo "Outputs of the last run in $program/:"
echo "  zorrep.dt2 (annual results), output.txt (report), energy.txt (hourly loads), scratch (the deck);"
echo "  the hourly temperatures of each variation in $program/Temperatures/ (*.tem), which the viewer"
echo "  charts: Compare Runs in the rating program, or ./Plotmira started in $program"
