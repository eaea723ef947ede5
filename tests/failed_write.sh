#!/usr/bin/env bash
# Runs COMMAND (the program, through the build's emulator where it has
# one) with standard output on /dev/full, alone and with --help: each time
# it must end with status 1, saying on standard error
# "kartoteka: chyba zapisu: REASON". The GoogleTest suites test this and
# more where they can be built; this is for a target where they cannot.
#   failed_write.sh REASON COMMAND...
set -euo pipefail
usage="usage: failed_write.sh REASON COMMAND..."
reason=${1:?$usage}
shift
[ $# -ne 0 ] || {
  echo "$usage"
  exit 2
}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/checks/helpers/lib.sh"
[ -w /dev/full ] || skip "needs /dev/full to write to, which is not here"
expected="kartoteka: chyba zapisu: $reason"
for options in "" --help; do
  status=0
  # shellcheck disable=SC2086 # no options, or one
  err=$("$@" $options </dev/null 2>&1 >/dev/full) || status=$?
  [ "$status" -eq 1 ] || {
    echo "on /dev/full${options:+ with $options}: status $status, not 1"
    exit 1
  }
  [ "$err" = "$expected" ] || {
    echo "on /dev/full${options:+ with $options}: standard error is '$err', not '$expected'"
    exit 1
  }
done
echo "on /dev/full, alone and with --help: status 1, and the system's reason"
