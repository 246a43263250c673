#!/usr/bin/env bash
# Runs atspi_check.py on a virtual X server with a session bus and an AT-SPI bus of its own.
# Exits 77 (skipped) when the AT-SPI pieces are not installed.
#   atspi_check.sh PROGRAM_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for need in xvfb-run dbus-run-session xdotool; do
  command -v "$need" >/dev/null || { echo "skipped: no $need"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: no at-spi2-core"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
exec xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- bash -c '
  "$0" --launch-immediately & bus=$!
  # The program asks for the accessibility bus once, as it starts: it must be up by then.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  /usr/bin/python3 "$1" "$2"; code=$?
  kill $bus 2>/dev/null
  exit $code' "$launcher" "$here/atspi_check.py" "$1"
