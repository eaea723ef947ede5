#!/usr/bin/env bash
# Configures SOURCE in WORK as if GoogleTest were not installed: configure
# says so in one line, and the program builds and runs. The check that
# needs this then finds that the test command fails, saying what to
# install, rather than pass with nothing tested.
set -euo pipefail
source=${1:?usage: without_googletest.sh SOURCE WORK}
work=${2:?usage: without_googletest.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
cmake -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON |
  tee "$work.log"
grep -q 'GoogleTest not found' "$work.log"
cmake --build "$work" --parallel
"$work/kartoteka" >/dev/null
