#!/usr/bin/env bash
# Runs the check NAME, its command after `--`, as CTest starts every check:
# with a temporary folder of its own, WORK/tmp/NAME, for it and every tool
# it starts, and its output kept in WORK/logs/NAME.log. As root, the check
# also sees a /tmp of its own, WORK/slash-tmp/NAME, in a mount namespace
# that goes with it: what it leaves there fails it, named, since a tool
# that ignores TMPDIR would leave it in a user's /tmp (without root, the
# run's summary judges /tmp; see around.sh). A check that is skipped
# (status 77, or a line "kartoteka-check: skipped" from one that cannot
# set its status) exits 77 and leaves its reason, its last line, in
# WORK/skipped/NAME, which the run's summary shows.
#   check.sh NAME WORK -- COMMAND...
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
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
own_tmp=()
if is_root; then
  slash_tmp=$work/slash-tmp/$name
  rm -rf "$slash_tmp"
  mkdir -p "$slash_tmp"
  chmod 1777 "$slash_tmp"
  # What the check must still reach that is in /tmp: the source tree's
  # and WORK's folders there, seen through its own /tmp.
  kept=()
  for path in "$(realpath "$(dirname "$0")/../../..")" "$(realpath "$work")"; do
    [[ $path == /tmp/?* ]] || continue
    path=${path#/tmp/}
    path=${path%%/*}
    [[ " ${kept[*]} " == *" $path "* ]] || kept+=("$path")
  done
  own_tmp=(unshare --mount bash "$(dirname "$0")/hide.sh" with "$slash_tmp" /tmp
    "${kept[@]}" --)
fi
status=0
"${own_tmp[@]}" "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
if [ "$status" -eq 77 ] || grep -q '^kartoteka-check: skipped' "$log"; then
  grep -v '^[[:space:]]*$' "$log" | tail -n 1 >"$work/skipped/$name"
  exit 77
fi
if [ "${#own_tmp[@]}" -ne 0 ]; then
  left=$(find "$slash_tmp" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)
  for path in "${kept[@]}"; do
    left=$(grep -vxF -- "$path" <<<"$left" || true)
  done
  rm -rf "$slash_tmp"
  if [ -n "$left" ]; then
    echo "$name left these in /tmp: ${left//$'\n'/ }" | tee -a "$log"
    [ "$status" -ne 0 ] || status=1
  fi
fi
exit "$status"
