#!/usr/bin/env bash
# After checks that each saw a /tmp of its own, FOLDER/NAME (hide.sh with):
# fails naming what each check left there, but the entries KEPT, which
# were the real /tmp's, seen through it. The folders then go, so that the
# next run is judged on its own. That no check ran so is a failure too.
#   tmp_left.sh FOLDER [KEPT...]
set -euo pipefail
folder=${1:?usage: tmp_left.sh FOLDER [KEPT...]}
shift
status=0 judged=0
for seen in "$folder"/*/; do
  [ -d "$seen" ] || continue
  left=$(find "$seen" -mindepth 1 -maxdepth 1 -printf '%P\n' |
    grep -vxFf <(printf '%s\n' "$@") | sort || true)
  if [ -n "$left" ]; then
    echo "$(basename "$seen") left these in /tmp: ${left//$'\n'/ }"
    status=1
  fi
  rm -rf "$seen"
  judged=$((judged + 1))
done
if [ "$judged" -eq 0 ]; then
  echo "no check ran with a /tmp of its own in $folder"
  status=1
fi
[ "$status" -ne 0 ] || echo "$judged checks, none of which left anything in /tmp"
exit "$status"
