#!/usr/bin/env bash
# Every manual page in the folder given: mandoc's lint and man's warnings say nothing, and each
# renders with its name and every section a page needs; velmora-calc's page (with the program
# given as the second argument) has an entry for every option its --help lists.
set -uo pipefail
status=0
for page in "$1"/*.1; do
  name=$(basename "$page" .1)
  lint=$(mandoc -T lint -W style "$page" 2>&1)
  [ -z "$lint" ] || { echo "$name: mandoc -T lint: $lint"; status=1; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$name: man --warnings: $warnings"; status=1; }
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION FILES "SEE ALSO"; do
    grep -q "^$section\$" <<<"$text" || { echo "$name: no $section section"; status=1; }
  done
  grep -q "^       $name  *- " <<<"$text" || { echo "$name: the NAME line does not name it"; status=1; }
done
if [ $# -ge 2 ]; then
  page_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$1/velmora-calc.1" 2>/dev/null)
  for option in $("$2" --help | grep -o -- '^  \(-h,\)\?--[a-z-]*' | sed 's/^  \(-h,\)\?//'); do
    grep -q -- "^       \(-h, \)\?$option\( \|\$\)" <<<"$page_text" ||
      { echo "velmora-calc: no entry for $option in the page"; status=1; }
  done
fi
exit $status
