#!/usr/bin/env bash
# Configures SOURCE in WORK with the tests, then again without them; the
# check that needs this then finds that the test command has no test to
# run, as in a new folder, rather than the ones left from before.
# (GoogleTest is left out, which is quicker and leaves tests all the same.)
set -euo pipefail
source=${1:?usage: tests_off.sh SOURCE WORK}
work=${2:?usage: tests_off.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
cmake -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake --build "$work" --parallel
ctest --test-dir "$work" --show-only | grep 'Total Tests: [1-9]'
cmake -S "$source" -B "$work" -DKARTOTEKA_BUILD_TESTS=OFF
cmake --build "$work" --parallel
