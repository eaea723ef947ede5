#!/usr/bin/env bash
# What comes before and after the checks of one run, in WORK:
#   around.sh begin WORK    notes what /tmp holds, and forgets the skips
#                           of earlier runs;
#   around.sh skipped WORK  fails, naming each with its reason, when a
#                           check of this run was skipped: a check that
#                           could not run has not passed;
#   around.sh tmp WORK      without root, fails when /tmp holds what this
#                           user did not have there at the beginning,
#                           since every check has a temporary folder of
#                           its own; as root, each check saw a /tmp of
#                           its own, judged when it ended (see check.sh),
#                           and what others make in /tmp is theirs.
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
step=${1:?usage: around.sh begin|skipped|tmp WORK}
work=${2:?usage: around.sh begin|skipped|tmp WORK}
# What this user owns in /tmp: other users' files are not the checks'.
listing() { find /tmp -mindepth 1 -maxdepth 1 -user "$(id -u)" -printf '%P\n' | sort; }
case $step in
begin)
  mkdir -p "$work"
  rm -rf "$work/skipped"
  listing >"$work/tmp-before"
  ;;
skipped)
  shopt -s nullglob
  skipped=("$work"/skipped/*)
  for file in "${skipped[@]}"; do
    read -r reason <"$file" || true
    echo "skipped, so not passed: ${file##*/}: $reason"
  done
  [ "${#skipped[@]}" -eq 0 ] || exit 1
  echo "no check was skipped"
  ;;
tmp)
  if is_root; then
    echo "each check was judged on a /tmp of its own"
    exit 0
  fi
  new=$(listing | comm -13 "$work/tmp-before" -)
  if [ -n "$new" ]; then
    echo "the checks left these in /tmp:"
    echo "$new"
    exit 1
  fi
  echo "the checks left nothing in /tmp"
  ;;
*)
  echo "around.sh: no step $step"
  exit 2
  ;;
esac
