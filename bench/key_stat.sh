#!/usr/bin/env bash
# Counts the file-system calls of keys typed into a condition box. The program runs in an Xvfb
# of its own; once its window is up and the pressure box has the focus, strace attaches to
# every thread, KEYS digits are typed (xdotool) after one uncounted key, and the calls made
# while typing are counted per key and listed by call and path.
#   bench/key_stat.sh build/velmora/velmora [KEYS]
# KEY_STAT_STRACE_ARGS=-k adds each call's stack; KEY_STAT_KEEP=FILE keeps the whole trace.
set -euo pipefail
program=$(realpath "${1:?usage: key_stat.sh PATH/TO/velmora [KEYS]}")
keys=${2:-40}
for tool in Xvfb strace xdotool; do
  command -v "$tool" >/dev/null || { echo "key_stat.sh: $tool is needed" >&2; exit 2; }
done
work=$(mktemp -d)
display=:$((100 + $$ % 400))
app="" tracer="" xvfb=""
cleanup() {
  for pid in $tracer $app $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${KEY_STAT_KEEP:-}" ] && [ -f "$work/trace" ]; then cp "$work/trace" "$KEY_STAT_KEEP"; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name Velmora | head -1)
xdotool windowfocus --sync "$window"
# The first control has the focus; the pressure box is the fourth Tab away.
xdotool key --delay 100 Tab Tab Tab Tab
# The first key of a session loads the keyboard's compose tables once; it is not counted.
xdotool type 0
sleep 1
strace ${KEY_STAT_STRACE_ARGS:-} -f -qq -e trace=%file,%stat -e signal=none -p "$app" -o "$work/trace" &
tracer=$!
sleep 1
digits=$(printf '1234567890%.0s' $(seq $(((keys + 9) / 10))) | cut -c1-"$keys")
xdotool type --delay 60 "$digits"
sleep 1
kill -INT "$tracer"
wait "$tracer" 2>/dev/null || true
tracer=""
grep -v -e 'resumed>' "$work/trace" >"$work/files" || true
calls=$(wc -l <"$work/files")
echo "keys typed: $keys"
echo "file-system calls while typing: $calls ($(awk -v c="$calls" -v k="$keys" 'BEGIN { printf "%.2f", c / k }') per key)"
sed -E 's/^[0-9]+ +//; s/^([a-z0-9_]+)\((AT_FDCWD, )?("[^"]*").*/\1 \3/' "$work/files" | sort | uniq -c | sort -rn
