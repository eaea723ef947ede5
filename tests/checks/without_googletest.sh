#!/usr/bin/env bash
# Configures SOURCE in WORK as if GoogleTest were not installed: configure
# says so in one line, the program builds and runs, and the test command
# fails, saying what to install, rather than pass with nothing tested.
set -euo pipefail
source=${1:?usage: without_googletest.sh SOURCE WORK}
work=${2:?usage: without_googletest.sh SOURCE WORK}
rm -rf "$work"
cmake -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON |
  tee "$work.log"
grep -q 'GoogleTest not found' "$work.log"
cmake --build "$work" --parallel
"$work/kartoteka" >/dev/null
if ctest --test-dir "$work" --output-on-failure --no-tests=error \
  >"$work.log" 2>&1; then
  cat "$work.log"
  echo "the test command passed without GoogleTest"
  exit 1
fi
cat "$work.log"
grep -q 'GoogleTest was not found' "$work.log"
