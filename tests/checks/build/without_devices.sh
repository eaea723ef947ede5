#!/usr/bin/env bash
# Runs the failure cases of the test program TESTS with a /dev of nothing
# but /dev/null: exactly the cases that need /dev/full or a pseudo-terminal
# are skipped, saying why, and the others pass. Needs root.
set -euo pipefail
tests=${1:?usage: without_devices.sh TESTS LOG}
log=${2:?usage: without_devices.sh TESTS LOG}
here=$(dirname "$0")
# shellcheck source=tests/checks/helpers/lib.sh
source "$here/../helpers/lib.sh"
needs_root "it gives the tests a /dev of its own in a mount namespace"
unshare --mount bash "$here/../helpers/hide.sh" dev -- \
  "$tests" --gtest_filter='Failures/*:FirstFailure/*' >"$log" 2>&1 || {
  cat "$log"
  exit 1
}
skipped=$(grep -E '^\[  SKIPPED \] (Failures|FirstFailure)/' "$log" | sed 's/^\[  SKIPPED \] //; s/ (.*//' | sort -u)
printf '%s\n' "$skipped"
sort "$here/../helpers/device_cases.txt" | diff -u - <(printf '%s\n' "$skipped")
