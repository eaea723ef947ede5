#!/usr/bin/env bash
# Says why each test that ctest skipped was, after the run: ctest runs it
# in the build folder, as the CTestCustom.cmake that tests/CMakeLists.txt
# writes there says. What a test says of it is in ctest's log of the run:
# a line "skipped: WHY" of a script's own, or GoogleTest's "FILE:LINE:
# Skipped" and the lines after it.
set -euo pipefail
log=Testing/Temporary/LastTest.log
[ ! -e "$log.tmp" ] || log=$log.tmp
[ -e "$log" ] || exit 0
reasons=$(awk '
  /^[0-9]+\/[0-9]+ Test: / { name = $3; gtest = 0; next }
  /^<end of output>$/ || /^\[  SKIPPED \] / { gtest = 0; next }
  gtest && NF { print "  " name ": " $0; next }
  /: Skipped$/ { gtest = 1; next }
  sub(/^skipped: /, "") { print "  " name ": " $0 }' "$log")
[ -z "$reasons" ] || printf 'Why tests were skipped:\n%s\n' "$reasons"
