#!/usr/bin/env bash
# Whole runs of the staged engine program on the decks users meet and on the scale decks, with wall
# time, processor time and peak memory per run; with --against, the same runs of another engine
# program alternate with them (same decks, same program folder, one run after the other) and their
# outputs are compared byte for byte.
#
#   bench/engine_decks.sh [--runs N] [--against ENGINE] [--decks NAME,NAME...] [--skip-build]
#                         [--program DIR] [--zorrate PATH]
#
# The runs take place in the release build's staged program folder, or in DIR (a staged program
# folder of this build's data); zorrate is the release build's unless given.
# The decks: "example-base" and "example-ceiling", the example house's two variations as zorrate
# writes them for PROJECTS/ExampleHouse.PRO (the figure that counts: every rating runs such a
# deck); "box" and "house" (four zones), the shipped decks of PROJECTS/; "rooms16", "rooms150" (the
# row of rooms of engine_year_bench, ventilated) and "rooms16-closed", "rooms150-closed". The default
# leaves out rooms150, whose year takes most of a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3
against=""
decks="example-base,example-ceiling,box,house,rooms16,rooms16-closed,rooms150-closed"
build=1
program=build/release/program
zorrate=build/release/tools/zorrate
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --against) against="$(realpath "$2")"; shift 2 ;;
    --decks) decks="$2"; shift 2 ;;
    --skip-build) build=0; shift ;;
    --program) program="$2"; shift 2 ;;
    --zorrate) zorrate="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--against ENGINE] [--decks NAME,NAME...] [--skip-build] [--program DIR] [--zorrate PATH]" >&2
       exit 2 ;;
  esac
done

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [ "$build" = 1 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target KelvraEngine zorrate engine_year_bench climate_files data_config \
    data_constructions data_glazing data_materials data_occupancy data_reference data_projects data_embodied \
    data_lighting data_hotwater data_water data_emissions >/dev/null
fi
engine="$(realpath build/release/program/KelvraEngine)"
program="$(realpath "$program")"
zorrate="$(realpath "$zorrate")"
work="$(realpath -m build/release/engine-decks)"
rm -rf "$work"
mkdir -p "$work/decks"

# ---- the decks ------------------------------------------------------------------------------
wanted() { [[ ",$decks," == *",$1,"* ]]; }
for variation in "Base:example-base" "Ceiling uninsulated:example-ceiling"; do
  name="${variation#*:}"
  wanted "$name" || continue
  # zorrate writes the deck as the rating program does (and runs it once).
  "$zorrate" --program-dir "$program" --variation "${variation%%:*}" \
    "$program/PROJECTS/ExampleHouse.PRO" >/dev/null
  cp "$program/scratch" "$work/decks/$name"
done
for name in box house; do
  if wanted "$name"; then cp "$program/PROJECTS/$name.scratch" "$work/decks/$name"; fi
done
for zones in 16 150; do
  for kind in "" "-closed"; do
    name="rooms$zones$kind"
    wanted "$name" || continue
    build/release/bench/engine_year_bench --write-only --outputs "$work/rooms" ${kind:+--closed} "$zones" >/dev/null
    cp "$work/rooms/$zones/scratch" "$work/decks/$name"
  done
done

# ---- the runs -------------------------------------------------------------------------------
engines=("$engine")
labels=(this)
if [ -n "$against" ]; then
  engines+=("$against")
  labels+=(other)
fi

# The output file a deck names on card " 1 NN" (columns 9 on), as a path in the program folder.
named() {
  local file
  file=$(grep -m1 "^ 1 $2" "$1" | cut -c9- | tr '\\' '/' | sed 's/ *$//' || true)
  [ -z "$file" ] && return 0
  [[ "$file" == /* ]] || file="$program/$file"
  echo "$file"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-18s %-6s %9s %9s %9s\n' deck engine "wall s" "cpu s" "peak MiB"
status=0
for deck in "$work"/decks/*; do
  name=$(basename "$deck")
  for ((run = 1; run <= runs; run++)); do
    for i in "${!engines[@]}"; do
      label=${labels[$i]}
      cp "$deck" "$program/scratch"
      rm -f "$program/errorrpt.txt"
      # %e wall, %U + %S processor, %M peak resident set in KiB.
      (cd "$program" && /usr/bin/time -f "%e %U %S %M" -o "$work/time" "${engines[$i]}" >/dev/null)
      read -r wall user sys peak <"$work/time"
      echo "$wall $(awk "BEGIN { print $user + $sys }") $peak" >>"$work/$name.$label"
      if [ -f "$program/errorrpt.txt" ]; then
        echo "$name: the $label engine stopped: $(cat "$program/errorrpt.txt")" >&2
        status=1
      fi
      if [ "$run" = 1 ]; then
        mkdir -p "$work/out/$label/$name"
        cp "$program/zorrep.dt2" "$work/out/$label/$name/" 2>/dev/null || true
        for card in " 7" " 9" "10" "11"; do
          file=$(named "$deck" "$card")
          if [ -n "$file" ] && [ -f "$file" ]; then cp "$file" "$work/out/$label/$name/card$card.out"; fi
        done
      fi
    done
  done
  for label in "${labels[@]}"; do
    f="$work/$name.$label"
    printf '%-18s %-6s %9.2f %9.2f %9.1f\n' "$name" "$label" "$(cut -d' ' -f1 "$f" | median)" \
      "$(cut -d' ' -f2 "$f" | median)" "$(cut -d' ' -f3 "$f" | sort -g | tail -1 | awk '{ print $1 / 1024 }')"
  done
  if [ -n "$against" ]; then
    if diff -r -q "$work/out/this/$name" "$work/out/other/$name" >/dev/null; then
      echo "$name: outputs byte-identical"
    else
      echo "$name: OUTPUTS DIFFER" >&2
      status=1
    fi
  fi
done
echo "(medians of $runs runs; peak memory the largest of the runs; outputs in $work/out)"
exit $status
