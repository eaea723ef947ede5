#!/usr/bin/env bash
# Builds SOURCE for Windows x86 in WORK, then runs its tests with a wine on
# PATH that starts nothing and ends with status 0, as Wine without its
# 32-bit part does: the test command must fail, on the test that runs the
# program, rather than pass on the tests that need no Wine. Exits 77
# (skipped) where the compiler is not installed.
set -euo pipefail
source=${1:?usage: cannot_start.sh SOURCE WORK}
work=${2:?usage: cannot_start.sh SOURCE WORK}
command -v i686-w64-mingw32-g++-posix >/dev/null || {
  echo "i686-w64-mingw32-g++-posix is not installed"
  exit 77
}
rm -rf "$work"
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wine"
chmod +x "$work/bin/wine"
cmake -S "$source" --preset windows-i686 -B "$work/build" >/dev/null
cmake --build "$work/build" --parallel >/dev/null
if PATH=$work/bin:$PATH ctest --test-dir "$work/build" --no-tests=error \
  >"$work/log" 2>&1; then
  cat "$work/log"
  echo "the tests passed with programs that cannot start"
  exit 1
fi
grep -E 'Program\.WritesTheNineLines .*Failed' "$work/log"
