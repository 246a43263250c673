#!/usr/bin/env bash
# Start-up to the first painted frame: the program's window (velmora_bench_start) against a
# bare Qt main window (velmora_bench_start_bare, plain or with --widgets), in turns under one
# Xvfb. Prints each one's median wall time and peak memory (/usr/bin/time's maximum resident
# set) and the ratio of the pairs' times: median, lowest, highest.
#   bench/start_time.sh [build folder] [pairs] [--widgets]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
pairs=${2:-30}
bare_args=${3:-}
for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "start_time.sh: $tool is needed" >&2; exit 2; }
done
work=$(mktemp -d)
display=:$((100 + $$ % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
cd "$build/bench"
# One run: wall microseconds and peak kilobytes appended to the file named first.
run() {
  local out=$1 t0 t1
  shift
  t0=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $(cat "$work/rss")" >>"$out"
}
for _ in 1 2; do
  run "$work/warm" ./velmora_bench_start
  run "$work/warm" ./velmora_bench_start_bare $bare_args
done
for _ in $(seq "$pairs"); do
  run "$work/program" ./velmora_bench_start
  run "$work/bare" ./velmora_bench_start_bare $bare_args
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "pairs: $pairs, bare window: ${bare_args:-plain}"
for who in program bare; do
  printf '%-8s wall %6.1f ms median   peak %6.1f MiB median\n' "$who" \
    "$(cut -d' ' -f1 "$work/$who" | median | awk '{ print $1 / 1000 }')" \
    "$(cut -d' ' -f2 "$work/$who" | median | awk '{ print $1 / 1024 }')"
done
paste -d' ' "$work/program" "$work/bare" | awk '{ print $1 / $3 }' >"$work/ratio"
printf 'ratio    wall %.3f median, %.3f lowest, %.3f highest\n' "$(median <"$work/ratio")" \
  "$(sort -n "$work/ratio" | head -1)" "$(sort -n "$work/ratio" | tail -1)"
paste -d' ' "$work/program" "$work/bare" | awk '{ print $2 / $4 }' >"$work/peak"
printf 'ratio    peak %.3f median\n' "$(median <"$work/peak")"
