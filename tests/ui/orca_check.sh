#!/usr/bin/env bash
# Runs orca_check.py: the program and the Orca screen reader on a virtual X server with a window
# manager, a session bus, the accessibility bus and speech-dispatcher with espeak-ng on a null
# audio sink. Exits 77 (skipped) with the reason when a piece is missing or another Orca of this
# user runs (Orca allows one per user).
#   orca_check.sh PROGRAM_DIR [--transcript FILE]
set -u
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for need in xvfb-run dbus-run-session dbus-send xdotool openbox orca speech-dispatcher; do
  command -v "$need" >/dev/null || { echo "skipped: no $need"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: no at-spi2-core"; exit 77; }
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  { echo "skipped: no speech-dispatcher-espeak-ng"; exit 77; }
/usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null ||
  { echo "skipped: no python3-pyatspi or python3-speechd"; exit 77; }
# Two checks started at once would both find no Orca: the first to take the mark runs.
exec 9>"${TMPDIR:-/tmp}/velmora-orca-check-$(id -u).lock"
if ! flock -n 9; then
  echo "skipped: another run of this check is under way (Orca allows one per user)"
  exit 77
fi
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "skipped: another Orca of this user is running"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-orca.XXXXXX")
# VELMORA_ORCA_LOG=FILE keeps Orca's whole debug log there, for a look at why it said what it did.
trap '[ -n "${VELMORA_ORCA_LOG:-}" ] && cp "$work/orca.log" "$VELMORA_ORCA_LOG"; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config/speech-dispatcher" "$work/data" "$work/run"
chmod 700 "$work/run"
# A home of its own: Orca's settings, speech-dispatcher's and libao's stay out of the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/run
printf 'default_driver=null\n' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
EOF
# Orca writes its debug log block-buffered, so a reader waiting for a line would wait for the
# next block: a copy of the launcher opens it line-buffered.
sed 's/open(args\.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' "$(command -v orca)" \
  >"$work/orca"
grep -q 'buffering=1' "$work/orca" ||
  { echo "skipped: this orca launcher opens its debug log otherwise than expected"; exit 77; }

xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- bash -c '
  "$0" --launch-immediately & bus=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  # Without a window manager no window becomes active, and Orca says nothing of it.
  openbox >"$2/openbox.log" 2>&1 & wm=$!
  sleep 1
  /usr/bin/python3 "$@"; code=$?
  kill $wm $bus 2>/dev/null
  exit $code' "$launcher" "$here/orca_check.py" "$work" "$@" 9>&-
