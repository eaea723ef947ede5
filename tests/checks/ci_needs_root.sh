#!/usr/bin/env bash
# Starts CI's script SCRIPT as a user other than root: it must fail at
# once, saying that it needs root, rather than fail later in a step that
# does. The script is given to bash on its standard input, so that the user
# need not be able to read the folder it is in. Run as root, the check
# drops to nobody with setpriv, and exits 77 (skipped) where it cannot.
set -euo pipefail
script=${1:?usage: ci_needs_root.sh SCRIPT LOG}
log=${2:?usage: ci_needs_root.sh SCRIPT LOG}
as_user=()
uid=$(id -u)
if [ "$uid" -eq 0 ]; then
  if ! command -v setpriv >/dev/null; then
    echo "setpriv is not installed, and the check runs as root"
    exit 77
  fi
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
status=0
"${as_user[@]}" env -C / bash -s <"$script" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -eq 0 ]; then
  echo "CI's script ran to the end without root"
  exit 1
fi
grep -q 'needs root' "$log"
