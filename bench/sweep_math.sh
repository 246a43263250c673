#!/usr/bin/env bash
# The whole 10^6-row sweep with the engine's own exp, log, pow and logf (velmora-calc) against
# the same program with the C library's (velmora-calc-libc), whole processes in turn with
# farm-bench, and whether the two print the same bytes.
#   bench/sweep_math.sh [BUILD] [RUNS]     (default: build, 11)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-11}
own=$build/velmora/velmora-calc
libc=$build/bench/velmora-calc-libc
args="--sweep 1e-3:1e3:1000000 300"
echo "md5 own  $("$own" $args | md5sum)"
echo "md5 libc $("$libc" $args | md5sum)"
farm-bench -n "$runs" --timeout 600 --vs "sh -c '$libc $args > /dev/null'" -- \
  sh -c "$own $args > /dev/null"
