#!/usr/bin/env bash
# Installs what is missing, builds the release preset's engine and shipped data (no tests), stages
# the program folder and runs the engine on the two example decks in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset release >/dev/null
cmake --build --preset release --target KelvraEngine climate_files data_config data_constructions data_glazing \
  data_materials data_reference
program=build/release/program

# Run the engine on the shipped example decks and show the annual results.
for deck in box house; do
  cp "$program/PROJECTS/$deck.scratch" "$program/scratch"
  (cd "$program" && ./KelvraEngine)
  if [ -s "$program/zorrep.dt2" ]; then
    heating=$(sed -n 1p "$program/zorrep.dt2" | tr -d ' ')
    cooling=$(sed -n 2p "$program/zorrep.dt2" | tr -d ' ')
    echo "Example deck $deck: annual heating $heating MJ, sensible cooling $cooling MJ"
  else
    echo "Example deck $deck: the engine wrote no annual results" >&2
    [ -f "$program/errorrpt.txt" ] && cat "$program/errorrpt.txt" >&2
    exit 1
  fi
done
echo "Outputs of the last run (deck $deck) in $program/:"
echo "  zorrep.dt2 (annual results), output.txt (report), Temperatures/year.tem (hourly temperatures),"
echo "  energy.txt (hourly loads); the deck it read is $program/scratch"
