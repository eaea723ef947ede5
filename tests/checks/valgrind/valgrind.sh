#!/usr/bin/env bash
# Builds SOURCE's program in WORK with clang++, libc shared and DWARF 4,
# and runs it under valgrind's memcheck: no error, nothing definitely,
# indirectly or possibly lost, and nothing said at all. (In a static program
# memcheck cannot take the place of malloc, and would see no leak.)
set -euo pipefail
source=${1:?usage: valgrind.sh SOURCE WORK}
work=${2:?usage: valgrind.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs valgrind
fresh_folder "$work"
cmake -S "$source" -B "$work" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -gdwarf-4" \
  -DKARTOTEKA_LINK=runtime -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$work" --target kartoteka
valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=1 \
  "$work/kartoteka" 2>"$work.log" >/dev/null || {
  cat "$work.log"
  exit 1
}
if [ -s "$work.log" ]; then
  cat "$work.log"
  echo "valgrind had something to say"
  exit 1
fi
