#!/usr/bin/env bash
# Instructions of every plot event against the bare chart floor, counted by callgrind in
# velmora_plot_events (offscreen, the shipped database): a count that the machine's load does
# not move, beside plot_latency.sh's times. Prints each event's instructions and the ratio of
# the plot's to the floor's.
#   bench/plot_events.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
prog=$build/bench/velmora_plot_events
[ -x "$prog" ] || { echo "no $prog: build first (scripts/build)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A screen as large as the latency run's Xvfb, so that the window opens at its own size there
# too (the offscreen platform's own screen is 800x600, which shrinks the chart).
cat >"$out/screen.json" <<'JSON'
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1600, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
(cd "$out" && QT_QPA_PLATFORM="offscreen:configfile=$out/screen.json" valgrind --tool=callgrind --collect-atstart=no \
  --callgrind-out-file="$out/cg" "$prog" "$root/data/gasprop.csv" \
  "$build/bench/velmora_plot_floor.so" >/dev/null 2>"$out/log") ||
  { cat "$out/log" >&2; exit 1; }
declare -A count
for f in "$out"/cg.*; do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
  [ -n "$name" ] || continue
  count[$name]=$(sed -n 's/^totals: *//p' "$f" | awk '{print $1}')
done
printf '%-46s %14s\n' event instructions
for name in "${!count[@]}"; do printf '%-46s %14s\n' "$name" "${count[$name]}"; done | sort
echo
echo "| event | plot (M instr.) | floor (M instr.) | ratio |"
echo "|---|---|---|---|"
row() {  # event, plot's name, floor's name
  awk -v n="$1" -v a="${count[$2]}" -v b="${count[$3]}" \
    'BEGIN { printf "| %s | %.1f | %.1f | %.2f |\n", n, a / 1e6, b / 1e6, a / b }'
}
row "first open" "plot: first open" "floor: first open"
row "second open" "plot: second open" "floor: second open"
row "recalculation" "plot: recalculation (same)" "floor: 121 points replaced (again)"
row "描画 100" "plot: draw 100 (again)" "floor: 100 points replaced"
row "描画 1,000" "plot: draw 1000 (again)" "floor: 1000 points replaced"
row "描画 10,000" "plot: draw 10000 (again)" "floor: 10000 points replaced"
row "pointer read-out, 121 points (floor: 121 replaced)" "plot: pointer read-out, 121 points (again)" "floor: 121 points replaced (again)"
row "pointer read-out, 10,000 points (floor: 121 replaced)" "plot: pointer read-out, 10000 points (again)" "floor: 121 points replaced (again)"
row "cursor step, 10,000 points (floor: 121 replaced)" "plot: cursor step, 10000 points" "floor: 121 points replaced (again)"
