#!/usr/bin/env bash
# Whole-process time and peak memory of one Read_ini and one Write_ini over settings files of
# 1 KB, 1 MB and 50 MB whose bulk is blank lines, comments, or other keys of section "QTR",
# with the nine keys after the bulk. Prints one row per file and operation: the median wall
# seconds and the largest peak resident memory (MB) of RUNS runs, from /usr/bin/time.
#   bench/ini_bench.sh [BUILD] [RUNS] [SIZES]     e.g. bench/ini_bench.sh build 5 "1K 1M 50M"
# ONCE=PROGRAM times another build of velmora_ini_once (an earlier commit's, for a before).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
sizes=${3:-1K 1M 50M}
once=${ONCE:-$build/bench/velmora_ini_once}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The file of one kind and size: the section, the bulk, then the nine keys.
make_file() {  # kind bytes path
  python3 - "$1" "$2" "$3" <<'PY'
import sys
kind, size, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
unit = {"blank": b"\r\n", "comment": b"; a comment line of the settings file\r\n",
        "key": b"OtherKey=a value that no one reads\r\n"}[kind]
keys = (b"CalcKnudsenNumber=0\r\nCalcViscosity=0\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n"
        b"UnitTemperature=0\r\nClearButton=0\r\nDefaultGas=3\r\nWindowLeft=1500\r\n"
        b"WindowTop=1200\r\n")
head = b"[QTR]\r\n"
bulk = max(0, size - len(head) - len(keys)) // len(unit)
with open(path, "wb") as f:
    f.write(head + unit * bulk + keys)
PY
}

bytes_of() { case $1 in *K) echo $((${1%K} * 1024)) ;; *M) echo $((${1%M} * 1048576)) ;; *) echo "$1" ;; esac; }

printf '%-6s %-8s %-6s %10s %10s\n' size kind op seconds peak_MB
for size in $sizes; do
  for kind in blank comment key; do
    file=$work/qtr.ini
    make_file "$kind" "$(bytes_of "$size")" "$file"
    for op in read write; do
      times=() peak=0
      for ((r = 0; r < runs; r++)); do
        start=$EPOCHREALTIME
        kb=$( { /usr/bin/time -f '%M' "$once" "$op" "$file" $((r % 2)) >/dev/null; } 2>&1 | tail -n 1)
        times+=("$(echo "$EPOCHREALTIME - $start" | bc -l)")
        ((kb > peak)) && peak=$kb
      done
      median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
      printf '%-6s %-8s %-6s %10.3f %10.1f\n' "$size" "$kind" "$op" "$median" "$(echo "$peak / 1024" | bc -l)"
    done
  done
done
