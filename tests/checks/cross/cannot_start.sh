#!/usr/bin/env bash
# Runs the tests of BUILD, a build for Windows x86 (the Windows.i686
# check's), in WORK with a wine on PATH that starts nothing and ends with
# status 0, as Wine without its 32-bit part does: the test command must
# fail, on the test that runs the program, rather than pass on the tests
# that need no Wine.
set -euo pipefail
build=${1:?usage: cannot_start.sh BUILD WORK}
work=${2:?usage: cannot_start.sh BUILD WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wine"
chmod +x "$work/bin/wine"
if PATH=$work/bin:$PATH ctest --test-dir "$build" --no-tests=error \
  >"$work/log" 2>&1; then
  cat "$work/log"
  echo "the tests passed with programs that cannot start"
  exit 1
fi
grep -E 'Program\.WritesTheNineLines .*Failed' "$work/log"
