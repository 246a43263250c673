#!/usr/bin/env bash
# scripts/install puts a self-contained program folder, a link, a desktop entry and an icon in
# a home; a second install keeps the user's files; scripts/uninstall takes back only its own.
set -euo pipefail
src=$1
build=$2
home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME=$home XDG_DATA_HOME=$home/.local/share VELMORA_BUILD=$build
dir="$home/.local/share/velmora"
entry="$home/.local/share/applications/org.example.Velmora.desktop"
icon="$home/.local/share/icons/hicolor/scalable/apps/org.example.Velmora.svg"

"$src/scripts/install" >/dev/null
for f in velmora velmora-calc velmora_plot.so velmora_plot_picture.so velmora_calc_qt.so gasprop.csv \
  qtrhelp.htm; do
  [ -f "$dir/$f" ] || fail "$f missing from the program folder"
done
# The start maps no chart or OpenGL library of Qt's: those come with the plot's module. Neither
# plot module takes a symbol of the house from the program that loads it (the window's gets the
# forms layer's services with its factory's call), and the program offers none.
program_libraries=$(ldd "$dir/velmora")
module_libraries=$(ldd "$dir/velmora_plot.so")
if grep -E 'libQt6(Charts|OpenGL)' <<<"$program_libraries"; then
  fail "the program links the plot's libraries"
fi
grep -q libQt6Charts <<<"$module_libraries" || fail "the plot module without Qt Charts"
for module in velmora_plot.so velmora_plot_picture.so; do
  taken=$(nm -D --undefined-only "$dir/$module" | awk '{ print $2 }' | grep velmora || true)
  [ -z "$taken" ] || fail "$module takes from its program: $(c++filt <<<"$taken" | tr '\n' ' ')"
done
offered=$(nm -D --defined-only "$dir/velmora" | awk '{ print $3 }' | grep velmora || true)
[ -z "$offered" ] || fail "the program offers its own symbols: $(c++filt <<<"$offered" | tr '\n' ' ')"
[ "$(readlink -f "$home/.local/bin/velmora")" = "$(readlink -f "$dir/velmora")" ] || fail "link"
[ "$(readlink -f "$home/.local/bin/velmora-calc")" = "$(readlink -f "$dir/velmora-calc")" ] ||
  fail "velmora-calc link"
# man finds the pages for the programs on the PATH: ~/.local/bin -> ~/.local/share/man.
for page in velmora velmora-calc; do
  PATH="$home/.local/bin:/usr/bin:/bin" MANWIDTH=80 man "$page" 2>/dev/null | grep -q "^NAME" ||
    fail "man $page after install"
done
[ -f "$icon" ] || fail "icon"
grep -qx "Exec=\"$dir/velmora\"" "$entry" || fail "Exec line: $(grep Exec "$entry")"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop entry does not validate"
fi

# The completion offers the gas names of the installed database after --gas.
words=$(bash -c 'source "$1"; COMP_WORDS=("$2" --gas N); COMP_CWORD=2; _velmora_calc
  printf "%s\n" "${COMPREPLY[@]}"' _ "$home/.local/share/bash-completion/completions/velmora-calc" \
  "$home/.local/bin/velmora-calc")
grep -qx N2 <<<"$words" || fail "completion of --gas: $words"

# The program folder is found through a link: the calculator reads the database beside it.
ln -s "$dir/velmora-calc" "$home/calc-link"
"$home/calc-link" --list | grep -q $'^1\tN2\t' || fail "velmora-calc through a link"
# velmora-calc maps Qt Widgets and Qt Charts only for a picture, from the module beside it.
if grep -E 'libQt6(Widgets|Charts|Gui)' <<<"$(ldd "$dir/velmora-calc")"; then
  fail "velmora-calc links the plot's libraries"
fi
"$home/calc-link" --unit-pressure Torr --knudsen 0.01 --plot "$home/plot.svg" 1 300 \
  || fail "velmora-calc --plot"
grep -q '<svg' "$home/plot.svg" || fail "velmora-calc --plot wrote no SVG"

# The window finds its folder through the link too: with a header-only database it corrects
# the default gas and writes qtr.ini at once, beside the real program.
cp "$dir/gasprop.csv" "$home/saved.csv"
printf 'h1,h2,h3,h4,h5,h6,h7\r\n' >"$dir/gasprop.csv"
QT_QPA_PLATFORM=offscreen "$home/.local/bin/velmora" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do [ -f "$dir/qtr.ini" ] && break; sleep 0.1; done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
[ -f "$dir/qtr.ini" ] || fail "the window did not write qtr.ini beside the real program"
[ ! -e "$home/.local/bin/qtr.ini" ] || fail "qtr.ini written beside the link"

# A second install keeps what the user changed.
printf 'edited by the user\r\n' >>"$home/saved.csv"
cp "$home/saved.csv" "$dir/gasprop.csv"
printf '[QTR]\r\nUnitPressure=1\r\n' >"$dir/qtr.ini"
"$src/scripts/install" >/dev/null
cmp -s "$home/saved.csv" "$dir/gasprop.csv" || fail "install replaced the user's gasprop.csv"
grep -q UnitPressure=1 "$dir/qtr.ini" || fail "install touched qtr.ini"

# Uninstall removes its own files and leaves the user's.
"$src/scripts/uninstall" >/dev/null
for f in "$dir/velmora" "$dir/velmora-calc" "$dir/velmora_plot.so" "$dir/velmora_plot_picture.so" \
  "$dir/velmora_calc_qt.so" "$dir/qtrhelp.htm" \
  "$home/.local/bin/velmora" "$home/.local/bin/velmora-calc" \
  "$home/.local/share/man/man1/velmora.1" "$home/.local/share/man/man1/velmora-calc.1" \
  "$home/.local/share/bash-completion/completions/velmora-calc" "$entry" "$icon"; do
  [ ! -e "$f" ] || fail "uninstall left $f"
done
[ -f "$dir/gasprop.csv" ] && [ -f "$dir/qtr.ini" ] || fail "uninstall removed the user's files"

# An untouched install goes away completely.
rm -rf "$dir"
"$src/scripts/install" >/dev/null
"$src/scripts/uninstall" >/dev/null
[ ! -e "$dir" ] || fail "a clean uninstall left $(ls -A "$dir")"
echo "install and uninstall behave"
