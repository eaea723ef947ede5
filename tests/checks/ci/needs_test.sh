#!/usr/bin/env bash
# Tests needs.sh itself, since a wrapper that let a check through without
# what it needs would turn that check green unrun: what is missing (a
# program, root, or the `--`) stops it with its own status and a reason,
# and with everything there the command runs and its status is the
# wrapper's. As root, the case without root runs as nobody, given the
# wrapper on its standard input, which needs no folder it can read.
set -euo pipefail
needs=${1:?usage: needs_test.sh NEEDS_SH WORK}
work=${2:?usage: needs_test.sh NEEDS_SH WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
as_user=()
! is_root || as_user=(as_nobody)
failed=0
# expect STATUS SAID CASE [RUNNER...] -- NEEDS_SH's ARGUMENTS...: runs the
# wrapper and compares its status and its first line with STATUS and SAID.
expect() {
  local status=$1 said=$2 name=$3 runner=() got=0 out
  shift 3
  while [ "$1" != -- ]; do
    runner+=("$1")
    shift
  done
  shift
  out=$("${runner[@]}" bash -s -- "$@" <"$needs" 2>/dev/null) || got=$?
  if [ "$got" -ne "$status" ] || [ "${out%%$'\n'*}" != "$said" ]; then
    echo "$name: status $got, said '$out'; expected $status, '$said'"
    failed=1
  fi
}
expect 77 "kartoteka-no-such-tool is not installed" "missing program" -- \
  kartoteka-no-such-tool -- touch "$work/ran"
expect 77 "kartoteka-no-such-tool is not installed" "missing after present" \
  -- bash kartoteka-no-such-tool -- touch "$work/ran"
expect 77 "this check needs root: it changes mounts or users" "missing root" \
  "${as_user[@]}" -- root -- touch "$work/ran"
[ ! -e "$work/ran" ] || {
  echo "the command ran although something was missing"
  failed=1
}
expect 2 "needs.sh: no -- before the command" "no --" -- bash
expect 0 "ran" "present" -- bash -- echo ran
expect 3 "" "present, the command fails" -- bash -- bash -c 'exit 3'
if is_root; then
  expect 0 "ran" "root present" -- root bash -- echo ran
fi
exit "$failed"
