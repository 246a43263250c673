#!/usr/bin/env bash
# The plot's latency against its floor, on an Xvfb of its own: from a key or a pointer move to
# the last pixel it draws (velmora_plot_latency), for every plot event: the first Ctrl+G (a new
# process each time), a second one (the window closed, then opened again as a new one; the
# program keeps it hidden between the two, the floor makes a new view), a recalculation (Ctrl+E in
# the main window) with the plot open, 描画 of 100, 1,000 and 10,000 points (Enter in the points
# box), the pointer's read-out over 121 and 10,000 points, and a keyboard cursor step (Right on
# the focused chart). The floor (velmora_plot_floor) opens with 'g' (again after a close),
# replaces 121, 100, 1,000 and 10,000 points with 'r', '1', '2', 'd'; the pointer and the cursor
# are set against its least redraw, 121 points replaced. Prints each case's median, its lowest
# and highest time in milliseconds, and the table of the ratios of the medians.
#   bench/plot_latency.sh [BUILD_DIR] [TIMES]
# PLOT_LATENCY_SHOT=FILE.png keeps a picture of the screen after the 10,000 points.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
times=${2:-15}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "plot_latency.sh: $tool is needed" >&2; exit 2; }
done
driver=$build/bench/velmora_plot_latency
work=$(mktemp -d)
xvfb="" app=""
stop_app() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  app=""
}
cleanup() {
  stop_app
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The server picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "plot_latency.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# The program folder: the program and its module, the shipped database, the Knudsen item on and
# pressures in Torr.
mkdir "$work/app"
programs=$build/velmora  # the program folder of the build (app/ in older trees)
[ -x "$programs/velmora" ] || programs=$build/app
cp "$programs/velmora" "$programs/velmora_plot.so" "$root/data/gasprop.csv" \
  "$root/data/qtrhelp.htm" "$work/app/"
printf '[QTR]\r\nCalcKnudsenNumber=1\r\nUnitPressure=1\r\n' >"$work/app/qtr.ini"

window_of() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
summary() {  # name, then the times
  local name=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v name="$name" '
    { t[NR] = $1 }
    END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
          printf "%-34s median %7.2f ms  (%.2f-%.2f, %d times)\n", name, m, t[1], t[NR], NR }'
}

start_program() {
  (cd "$work/app" && exec ./velmora) >"$work/app.log" 2>&1 &
  app=$!
  main=$(window_of '^Velmora')
  focus "$main"
  # Air at 1 Torr, 300 K, L = 0.01 m: the pressure box is the fourth Tab from the first control;
  # Enter goes on from box to box.
  xdotool key --delay 50 Tab Tab Tab Tab
  xdotool type --delay 30 1
  xdotool key Return
  xdotool type --delay 30 300
  xdotool key Return
  xdotool type --delay 30 0.01
  xdotool key ctrl+e
  sleep 0.5
}

start_floor() {
  "$build/bench/velmora_plot_floor" >"$work/floor.log" 2>&1 &
  app=$!
  main=$(window_of '^plot floor start$')
  focus "$main"
}

first_open=() floor_open=()
for _ in $(seq "$times"); do
  start_program
  first_open+=("$("$driver" ctrl+g 1)")
  stop_app
  start_floor
  floor_open+=("$("$driver" g 1)")
  stop_app
done

start_program
xdotool key ctrl+g
plot=$(window_of 'グラフ')
second_open=()
for _ in $(seq "$times"); do
  "$driver" "close:$plot"
  sleep 0.5
  focus "$main"
  second_open+=("$("$driver" ctrl+g 1)")
  plot=$(window_of 'グラフ')
done
focus "$main"
mapfile -t recalc < <("$driver" ctrl+e "$times")
# The pointer over the middle of the plot area.
eval "$(xdotool getwindowgeometry --shell "$plot")"
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT * 45 / 100))
mapfile -t pointer_121 < <("$driver" "motion:$cx,$cy" "$times")
xdotool mousemove $((X + 4)) $((Y + 4))
focus "$plot"
# The points box is the third of the plot's boxes (the window was opened anew: the first has the
# focus).
draw_points() {
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 30 "$1"
  "$driver" Return "$times"
}
xdotool key --delay 50 Tab Tab
mapfile -t draw_100 < <(draw_points 100)
mapfile -t draw_1000 < <(draw_points 1000)
mapfile -t draw_many < <(draw_points 10000)
if [ -n "${PLOT_LATENCY_SHOT:-}" ]; then xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$PLOT_LATENCY_SHOT"; fi
mapfile -t pointer_many < <("$driver" "motion:$cx,$cy" "$times")
# A click gives the chart the focus and puts the cursor under the pointer; Right steps on.
xdotool mousemove $((cx - 200)) "$cy" click 1
sleep 0.5
mapfile -t cursor_step < <("$driver" Right "$times")
stop_app

start_floor
xdotool key g
view=$(window_of '^plot floor$')
floor_second=()
for _ in $(seq "$times"); do
  "$driver" "close:$view"
  sleep 0.5
  focus "$main"
  floor_second+=("$("$driver" g 1)")
  view=$(window_of '^plot floor$')
done
focus "$view"
mapfile -t floor_replace < <("$driver" r "$times")
mapfile -t floor_100 < <("$driver" 1 "$times")
mapfile -t floor_1000 < <("$driver" 2 "$times")
mapfile -t floor_many < <("$driver" d "$times")
stop_app

median() { printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 } END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
summary "first Ctrl+G" "${first_open[@]}"
summary "floor: first open" "${floor_open[@]}"
summary "second Ctrl+G" "${second_open[@]}"
summary "floor: second open" "${floor_second[@]}"
summary "recalculation (Ctrl+E), plot open" "${recalc[@]}"
summary "floor: 121 points replaced" "${floor_replace[@]}"
summary "描画, 100 points" "${draw_100[@]}"
summary "floor: 100 points replaced" "${floor_100[@]}"
summary "描画, 1,000 points" "${draw_1000[@]}"
summary "floor: 1,000 points replaced" "${floor_1000[@]}"
summary "描画, 10,000 points" "${draw_many[@]}"
summary "floor: 10,000 points replaced" "${floor_many[@]}"
summary "pointer read-out, 121 points" "${pointer_121[@]}"
summary "pointer read-out, 10,000 points" "${pointer_many[@]}"
summary "cursor step (Right), 10,000 points" "${cursor_step[@]}"
echo
echo "| event | plot (ms) | floor (ms) | ratio |"
echo "|---|---|---|---|"
row() {  # name, plot median, floor median
  awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "| %s | %.2f | %.2f | %.2f |\n", n, a, b, a / b }'
}
fr=$(median "${floor_replace[@]}")
row "first open" "$(median "${first_open[@]}")" "$(median "${floor_open[@]}")"
row "second open" "$(median "${second_open[@]}")" "$(median "${floor_second[@]}")"
row "recalculation" "$(median "${recalc[@]}")" "$fr"
row "描画 100" "$(median "${draw_100[@]}")" "$(median "${floor_100[@]}")"
row "描画 1,000" "$(median "${draw_1000[@]}")" "$(median "${floor_1000[@]}")"
row "描画 10,000" "$(median "${draw_many[@]}")" "$(median "${floor_many[@]}")"
row "pointer read-out, 121 points (floor: 121 replaced)" "$(median "${pointer_121[@]}")" "$fr"
row "pointer read-out, 10,000 points (floor: 121 replaced)" "$(median "${pointer_many[@]}")" "$fr"
row "cursor step, 10,000 points (floor: 121 replaced)" "$(median "${cursor_step[@]}")" "$fr"
