#!/usr/bin/env bash
# Cross-builds SOURCE in WORK with a toolchain file that names only the
# compiler, COMPILER (for a target this machine cannot run), and no
# emulator: configure says the tests are not built, the program builds as
# a static PIE, and the test command fails, naming what is missing.
set -euo pipefail
source=${1:?usage: compilers_only.sh SOURCE WORK COMPILER}
work=${2:?usage: compilers_only.sh SOURCE WORK COMPILER}
compiler=${3:?usage: compilers_only.sh SOURCE WORK COMPILER}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs "$compiler"
fresh_folder "$work"
printf '%s\n' 'set(CMAKE_SYSTEM_NAME Linux)' \
  "set(CMAKE_CXX_COMPILER $compiler)" >"$work/compilers-only.cmake"
cmake -S "$source" -B "$work/build" --toolchain "$work/compilers-only.cmake" |
  tee "$work/log"
grep -q 'no CMAKE_CROSSCOMPILING_EMULATOR' "$work/log"
cmake --build "$work/build" --parallel
bash "$source/tests/link_mode.sh" "$work/build/kartoteka" static
if ctest --test-dir "$work/build" --output-on-failure --no-tests=error \
  >"$work/log" 2>&1; then
  cat "$work/log"
  echo "the test command passed with no emulator to run the tests"
  exit 1
fi
cat "$work/log"
grep -q EmulatorIsMissing "$work/log"
