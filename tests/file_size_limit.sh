#!/usr/bin/env bash
# Runs COMMAND (the program, through the build's emulator where it has one)
# with its output in a file that may not grow, as a user's file-size limit
# makes it:
# - with SIGXFSZ at its default, the process is killed, and a killed
#   process, emulator and all, must not end with status 0, nor with the
#   status 1 of a failure the program reported;
# - with SIGXFSZ ignored, the write fails like any other: status 1, and
#   "kartoteka: chyba zapisu: REASON" on standard error.
# With FAILING (the test copy of the program, run the same way), standard
# output is unbuffered and the limit falls in the last listing, so that
# only the program's last look at the stream finds the failure. An
# emulator that writes files of its own, which a limit above 0 lets it
# start and then stops, gets no FAILING (an empty word). Where the
# program has no signals (a runtime that ignores SIGXFSZ), --no-signals
# says so: the limit then fails a write either way.
#   file_size_limit.sh [--no-signals] REASON FAILING COMMAND...
set -euo pipefail
usage="usage: file_size_limit.sh [--no-signals] REASON FAILING COMMAND..."
signals=true
if [ "${1:-}" = --no-signals ]; then
  signals=false
  shift
fi
reason=${1:?$usage}
failing=${2?$usage}
shift 2
[ $# -ne 0 ] || {
  echo "$usage"
  exit 2
}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() {
  echo "file_size_limit.sh: $*"
  exit 1
}
# Runs the words after LIMIT (prlimit's, in bytes) with SIGXFSZ as ACTION
# (- for the default, '' to ignore it) and standard output on the file;
# sets status and, from a pipe that no limit reaches, err.
run() {
  local action=$1 limit=$2
  shift 2
  status=0
  err=$(
    # shellcheck disable=SC2064 # the action, not a command to run later
    trap "$action" XFSZ
    exec prlimit --fsize="$limit" "$@" </dev/null 2>&1 >"$out"
  ) || status=$?
  # A line may end in CR LF, as the platform's do.
  err=${err%$'\r'}
}
expect_reason() {
  local expected="kartoteka: chyba zapisu: $reason"
  [ "$status" -eq 1 ] || fail "$1: status $status, not 1"
  [ "$err" = "$expected" ] || fail "$1: standard error is '$err', not '$expected'"
  echo "$1: status 1, and the system's reason"
}

run - 0 "$@"
if ! $signals; then
  expect_reason "with SIGXFSZ at its default, where there are no signals"
else
  case $status in
  0 | 1) fail "killed by SIGXFSZ, it ended with status $status" ;;
  esac
  echo "killed by SIGXFSZ: status $status"
fi

run '' 0 "$@"
expect_reason "with SIGXFSZ ignored"

[ -n "$failing" ] || exit 0
# The first six lines are 185 bytes; the seventh is the last listing's.
KARTOTEKA_TEST_UNBUFFERED=1 run '' 200 "${@:1:$#-1}" "$failing"
expect_reason "over the limit in the last listing"
[ "$(wc -c <"$out")" -eq 200 ] || fail "over the limit in the last listing:" \
  "$(wc -c <"$out") bytes written, not 200"
