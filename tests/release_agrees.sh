#!/usr/bin/env bash
# The newest changelog entry is the release: the project's version and
# every file name with a version in the README must be its version, and
# the manual page's date its date. The README's table of targets says
# what cmake/DebianTargets.cmake does of each: its emulator, the Debian
# releases it belongs to and whether a default build is a static PIE
# there, and the presets that inherit "cross" are one a target; and each
# file that names the CMake needed names the project's; the copyright
# holder is LICENSE's wherever it is written, and so is the licence's
# text in debian/copyright; and what each port's facts.sh holds its own
# files to. Exits 77 (skipped) where dpkg-parsechangelog (Debian's
# dpkg-dev) is not installed.
set -euo pipefail
usage="usage: release_agrees.sh VERSION SOURCE"
version=${1:?$usage}
source=${2:?$usage}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/checks/helpers/lib.sh"
needs dpkg-parsechangelog:dpkg-dev
# shellcheck source=tests/readme.sh
source "$(dirname "$0")/readme.sh"
failed=0
differs() {
  echo "$*"
  failed=1
}
changelog=$source/debian/changelog
newest=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$newest" = "$version" ] ||
  differs "the project is $version, the newest changelog entry $newest"
named=$(grep -Eo 'kartoteka[-_][0-9]+[.][0-9]+[.][0-9]+' "$source/README.md" | sort -u)
[ -n "$named" ] || differs "the README names no file with a version"
while read -r name; do
  [ "${name:10}" = "$version" ] || differs "the README names $name; the release is $version"
done <<<"$named"
stamp=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
released=$(date -u -d "@$stamp" +%Y-%m-%d)
dated=$(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$source/doc/kartoteka.1.in")
[ "$dated" = "$released" ] ||
  differs "the manual page is dated '$dated', the newest changelog entry $released"

# The CMake that the project needs, where each file says it: the project's
# minimum, and the presets' (their own files and what needs them).
minimum=$(sed -n 's/^cmake_minimum_required(VERSION \([0-9.]*\))$/\1/p' "$source/CMakeLists.txt")
presets=$(sed -n 's/.*"cmakeMinimumRequired": {"major": \([0-9]*\), "minor": \([0-9]*\).*/\1.\2/p' \
  "$source/CMakePresets.json")
# The copyright holder, as LICENSE names it, where each file names it.
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
[ -n "$holder" ] || differs "LICENSE has no line 'Copyright (c) YEAR HOLDER'"
for said in "debian/control: cmake (>= $minimum)" \
  "tests/as_subproject/CMakeLists.txt:cmake_minimum_required(VERSION $minimum)" \
  "README.md:CMake $minimum or newer for the commands below" \
  "README.md:need CMake $presets." "HACKING.md:(CMake $presets or newer)" \
  "main.cpp:Copyright (c) $holder\\n" "tests/program_test.cpp:Copyright (c) $holder\\n" \
  "README.md:Copyright (c) $holder." "debian/copyright:Copyright: $holder" \
  "packaging/copyright.in:kartoteka is Copyright (c) $holder,"; do
  grep -qF -- "${said#*:}" "$source/${said%%:*}" ||
    differs "${said%%:*} does not say '${said#*:}'"
done
# The licence's text in debian/copyright is LICENSE's.
expat=$(sed -n '/^License: Expat$/,/^$/p' "$source/debian/copyright" |
  sed '/^License: Expat$/d; /^$/d; s/^ //; s/^[.]$//')
[ "$expat" = "$(sed -n '/^Permission/,$p' "$source/LICENSE")" ] ||
  differs "debian/copyright's Expat licence is not the text of LICENSE"
# The table's rows, as "target qemu link-mode releases", from the
# README (its words) and from the table (its values).
in_readme() {
  # shellcheck disable=SC2016 # the backquotes are the README's own
  sed -n 's/^| `\([a-z0-9]*\)` | \([^|]*\) | `qemu-\([a-z0-9]*\)` | \([0-9, ]*\) |$/\1|\3|\2|\4/p' \
    "$source/README.md" | while IFS='|' read -r target qemu link releases; do
    case $link in
    "static PIE with packed relocations"*) link=static-packed ;;
    "static PIE"*) link=static ;;
    "\`runtime\`"*) link=runtime ;;
    esac
    echo "$target $qemu $link ${releases// /}"
  done
}
in_table() {
  sed -n 's/^ *"\([a-z0-9]*\) *\([a-z0-9]*\) *\([a-z-]*\) *\([0-9,]*\)")\{0,1\}$/\1 \2 \3 \4/p' \
    "$source/cmake/DebianTargets.cmake"
}
# The targets with a preset of their own, which inherits "cross".
with_preset=$(sed -n 's/^ *{"name": "\([a-z0-9]*\)", "inherits": "cross"},\{0,1\}$/\1/p' \
  "$source/CMakePresets.json")
[ "$with_preset" = "$(in_table | cut -d ' ' -f 1)" ] ||
  differs "the presets for targets, ${with_preset//$'\n'/ }, are not the table's targets"
readme_rows=$(in_readme)
table_rows=$(in_table)
[ -n "$table_rows" ] || differs "no target found in cmake/DebianTargets.cmake"
[ "$readme_rows" = "$table_rows" ] || {
  diff -u <(echo "$table_rows") <(echo "$readme_rows") || true
  differs "the README's table of targets (+) says otherwise than cmake/DebianTargets.cmake (-)"
}
# Each port's own: its facts.sh, sourced here, holds its files to these
# with differs.
for facts in "$source"/ports/*/facts.sh; do
  # shellcheck disable=SC1090 # each port's
  [ ! -e "$facts" ] || source "$facts"
done
exit "$failed"
