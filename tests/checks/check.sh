#!/usr/bin/env bash
# Runs the check NAME, its command after `--`, as CTest starts every check:
# with a temporary folder of its own, WORK/tmp/NAME, for it and every tool
# it starts (none of them leaves anything in /tmp), and its output kept in
# WORK/logs/NAME.log. A check that is skipped (status 77, or a line
# "kartoteka-check: skipped" from one that cannot set its status) exits
# 77 and leaves its reason, its last line, in WORK/skipped/NAME, which
# the check run's summary shows (see around.sh).
#   check.sh NAME WORK -- COMMAND...
set -euo pipefail
usage="usage: check.sh NAME WORK -- COMMAND..."
name=${1:?$usage}
work=${2:?$usage}
[ "${3:-}" = -- ] || {
  echo "$usage"
  exit 2
}
shift 3
mkdir -p "$work/tmp/$name" "$work/logs" "$work/skipped"
export TMPDIR=$work/tmp/$name
log=$work/logs/$name.log
rm -f "$work/skipped/$name"
status=0
"$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
if [ "$status" -eq 77 ] || grep -q '^kartoteka-check: skipped' "$log"; then
  grep -v '^[[:space:]]*$' "$log" | tail -n 1 >"$work/skipped/$name"
  exit 77
fi
exit "$status"
