#!/usr/bin/env bash
# Tests check.sh itself, since every check runs through it and a wrapper
# that lost a check's status would turn every check green: the status of
# the command is the wrapper's (a failure's included), a skip (status 77,
# or the line "kartoteka-check: skipped") is status 77 with its reason,
# its last line, kept for the run's summary (which fails on it) and
# forgotten when the check next runs, the output is kept in the log, and
# the command gets a temporary folder of its own (and, as root, a /tmp of
# its own, in which a WORK in /tmp is still seen).
set -euo pipefail
check=${1:?usage: check_test.sh CHECK_SH WORK}
work=${2:?usage: check_test.sh CHECK_SH WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
failed=0
# expect STATUS NAME COMMAND...: runs the command as the check NAME and
# compares the wrapper's status with STATUS.
expect() {
  local status=$1 name=$2 got=0
  shift 2
  bash "$check" "$name" "$work" -- "$@" >/dev/null 2>&1 || got=$?
  if [ "$got" -ne "$status" ]; then
    echo "$name: status $got; expected $status"
    failed=1
  fi
}
# reason NAME REASON: the reason kept for NAME's skip, or none (empty).
reason() {
  local kept=
  [ ! -e "$work/skipped/$1" ] || kept=$(cat "$work/skipped/$1")
  if [ "$kept" != "$2" ]; then
    echo "$1: the skip's reason kept is '$kept'; expected '$2'"
    failed=1
  fi
}
expect 0 passes bash -c 'echo the output'
reason passes ""
grep -qx 'the output' "$work/logs/passes.log" || {
  echo "the output of a check is not in its log"
  failed=1
}
expect 1 fails bash -c 'exit 1'
expect 3 "fails-otherwise" bash -c 'exit 3'
expect 77 skipped bash -c 'echo first; echo the tool is missing; exit 77'
reason skipped "the tool is missing"
expect 77 "says-skipped" bash -c 'echo kartoteka-check: skipped, no tool'
reason "says-skipped" "kartoteka-check: skipped, no tool"
# The run's summary fails on them, naming each with its reason.
summary=$(bash "$(dirname "$check")/around.sh" skipped "$work") && {
  echo "the run's summary passed with checks skipped"
  failed=1
}
[[ $summary == *"skipped: the tool is missing"* ]] || {
  echo "the run's summary does not name a skipped check and its reason: $summary"
  failed=1
}
# Run again, it passes: the earlier skip is forgotten.
expect 0 skipped true
reason skipped ""
# shellcheck disable=SC2016 # expanded by the check's own shell
expect 0 "own-folder" bash -c '[ "$TMPDIR" = "$1/tmp/own-folder" ] && [ -d "$TMPDIR" ]' \
  - "$work"
# As root, a check sees a /tmp of its own, and what it leaves there fails
# it, named, without reaching the machine's /tmp.
if is_root; then
  left=kartoteka-check-test-$$
  expect 1 "leaves-tmp" touch "/tmp/$left"
  grep -q "leaves-tmp left these in /tmp: $left" "$work/logs/leaves-tmp.log" || {
    echo "leaves-tmp: what it left in /tmp is not named"
    failed=1
  }
  [ ! -e "/tmp/$left" ] || {
    rm -f "/tmp/$left"
    echo "leaves-tmp: the check reached the machine's /tmp"
    failed=1
  }
  expect 0 "cleans-tmp" bash -c 'touch /tmp/gone && rm /tmp/gone'
  # A WORK in /tmp, as in CI's copy of the tree, is still reached there,
  # and not taken for something the check left.
  inside=$(mktemp -d -p /tmp)
  got=0
  bash "$check" in-tmp "$inside" -- test -d "$inside/tmp/in-tmp" >/dev/null 2>&1 || got=$?
  rm -rf "$inside"
  [ "$got" -eq 0 ] || {
    echo "in-tmp: status $got with WORK in /tmp; expected 0"
    failed=1
  }
fi
got=0
bash "$check" "no-separator" "$work" true >/dev/null 2>&1 || got=$?
[ "$got" -eq 2 ] || {
  echo "no-separator: status $got; expected 2"
  failed=1
}
exit "$failed"
