#!/usr/bin/env bash
# Tests the /tmp of its own that each check sees as root (hide.sh with)
# and the judge of what the checks left there (tmp_left.sh): a check's
# status is its own; what it leaves in its /tmp never reaches the real
# one, and is named and fails the run, but not what an earlier run left;
# a folder of the real /tmp that is kept, as CI's copy of the tree is, is
# seen there and not taken for something left.
#   own_tmp.sh WORK
set -euo pipefail
work=${1:?usage: own_tmp.sh WORK}
helpers=$(dirname "$0")/../helpers
# shellcheck source=tests/checks/helpers/lib.sh
source "$helpers/lib.sh"
needs_root "it gives a command a /tmp of its own in a mount namespace"
fresh_folder "$work"
inside=$(mktemp -d -p /tmp)
trap 'rm -rf "$inside"' EXIT
kept=${inside#/tmp/} left=kartoteka-own-tmp-$$ failed=0
# run NAME STATUS COMMAND...: runs COMMAND as the check NAME is run, and
# compares its status with STATUS.
run() {
  local name=$1 status=$2 got=0
  shift 2
  unshare --mount bash "$helpers/hide.sh" with "$work/seen/$name" /tmp "$kept" -- "$@" ||
    got=$?
  if [ "$got" -ne "$status" ]; then
    echo "$name: status $got; expected $status"
    failed=1
  fi
}
run fails 3 bash -c 'exit 3'
mkdir -p "$work/seen/cleans/from-an-earlier-run"
run cleans 0 bash -c 'touch /tmp/gone && rm /tmp/gone'
run sees-kept 0 test -d "$inside"
run leaves 0 touch "/tmp/$left"
if [ -e "/tmp/$left" ]; then
  rm -f "/tmp/$left"
  echo "leaves: the command reached the real /tmp"
  failed=1
fi
if said=$(bash "$helpers/tmp_left.sh" "$work/seen" "$kept"); then
  echo "tmp_left.sh passed with a file left"
  failed=1
fi
if [ "$said" != "leaves left these in /tmp: $left" ]; then
  echo "tmp_left.sh said: $said"
  failed=1
fi
if [ -n "$(ls -A "$work/seen")" ] || said=$(bash "$helpers/tmp_left.sh" "$work/seen"); then
  echo "what tmp_left.sh judged was not removed, or it passed with nothing to judge: $said"
  failed=1
fi
exit "$failed"
