#!/usr/bin/env bash
# Installs what is missing, builds the release preset's engine, shipped data, example house and the
# command-line rater zorrate (no tests), stages the program folder and rates both variations of the
# example house PROJECTS/ExampleHouse.PRO with the engine over the year.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake --preset release >/dev/null
cmake --build --preset release --target KelvraEngine zorrate climate_files data_config data_constructions \
  data_glazing data_materials data_occupancy data_reference data_projects
program=build/release/program

for variation in "Base" "Ceiling uninsulated"; do
  echo "== Example house, variation \"$variation\""
  build/release/tools/zorrate --program-dir "$program" --variation "$variation" "$program/PROJECTS/ExampleHouse.PRO"
done
echo "Outputs of the last run in $program/:"
echo "  zorrep.dt2 (annual results), output.txt (report), energy.txt (hourly loads), scratch (the deck);"
echo "  the hourly temperatures of each variation in $program/Temperatures/"
