#!/usr/bin/env bash
# One velmora-calc calculation as a whole process against the floor, a C++ iostream program
# that prints one line (velmora_one_line), in alternating pairs with farm-bench; then both
# under callgrind, whose instruction counts do not depend on the machine's load.
#   bench/calc_start.sh [build folder] [pairs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
pairs=${2:-40}
calc="$build/velmora/velmora-calc"
floor="$build/bench/velmora_one_line"
uptime
farm-bench -n "$pairs" --warmup 3 --vs "$floor" -- "$calc" --unit-pressure Torr 1 300
for program in "$calc --unit-pressure Torr 1 300" "$floor"; do
  out=$(mktemp)
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file="$out" $program >/dev/null 2>"$out.log"
  printf '%s: %s instructions\n' "${program%% *}" \
    "$(grep -m1 -o 'Collected : [0-9]*' "$out.log" | grep -o '[0-9]*')"
  rm -f "$out" "$out.log"
done
