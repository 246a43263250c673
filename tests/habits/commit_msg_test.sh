#!/usr/bin/env bash
# The commit-msg hook against subjects it must take and subjects it must refuse.
set -u
hook="$1"
message=$(mktemp)
trap 'rm -f "$message"' EXIT
failures=0
check() { # expected-status subject
  printf '%s\n\nbody line\n' "$2" >"$message"
  "$hook" "$message" 2>/dev/null
  status=$?
  if [ "$status" -ne "$1" ]; then
    echo "FAIL: \"$2\" gave $status, expected $1"
    failures=$((failures + 1))
  fi
}
long72="engine: $(printf 'x%.0s' $(seq 64))"
long73="engine: $(printf 'x%.0s' $(seq 65))"
check 0 "engine: exp rounds once for subnormal results"
check 0 "$long72"
check 1 "$long73"
check 0 "plot, ui: the read-out keeps its size"
check 0 "engine/exact: one helper for exp and log"
check 0 "ui: 圧力の下限 is read by the range box"
check 1 "Fix the read-out"
check 1 "engine:no space after the room"
check 1 "engine: "
check 0 "Merge branch 'plot' into main with a subject far longer than seventy-two characters"
check 0 "fixup! engine: exp rounds once"
exit $((failures > 0))
