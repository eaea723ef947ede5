#!/usr/bin/env bash
# Configures SOURCE in WORK with the tests, then again without them: the
# test command must then find no test, as in a new folder, rather than run
# the ones left from before. (GoogleTest is left out, which is quicker and
# leaves tests to find all the same.)
set -euo pipefail
source=${1:?usage: tests_off.sh SOURCE WORK}
work=${2:?usage: tests_off.sh SOURCE WORK}
rm -rf "$work"
cmake -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake --build "$work" --parallel
ctest --test-dir "$work" --show-only | grep -q 'Total Tests: [1-9]'
cmake -S "$source" -B "$work" -DKARTOTEKA_BUILD_TESTS=OFF
cmake --build "$work" --parallel
if ctest --test-dir "$work" --output-on-failure --no-tests=error \
  >"$work/ctest.log" 2>&1; then
  cat "$work/ctest.log"
  echo "the test command passed with the tests off"
  exit 1
fi
cat "$work/ctest.log"
grep -q 'No tests were found' "$work/ctest.log"
