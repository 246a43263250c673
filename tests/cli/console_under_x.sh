#!/usr/bin/env bash
# Runs the console test of TEST_CLI_EXE under Wine on a virtual X server, in a Wine prefix of its
# own: Wine makes a console only for a desktop with a display, and the test run's shared
# wineserver (scripts/windows/wine-up) has none.
# Usage: console_under_x.sh WINE_RUN TEST_CLI_EXE
set -euo pipefail
export VELMORA_WINEPREFIX="${VELMORA_WINEPREFIX:-${VELMORA_CACHE:-$HOME/.cache/velmora}/wine64}-console"
export VELMORA_CONSOLE_TEST=1
exec xvfb-run -a "$1" "$2" --gtest_filter=ConsoleOutput.*
