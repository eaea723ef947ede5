#!/usr/bin/env bash
# Runs COMMAND where this machine has what a check needs, each NEED a
# program on PATH or `root` (for a check that changes mounts or users);
# where it has not, exits 77 (skipped), saying what is missing:
#   needs.sh NEED... -- COMMAND...
set -euo pipefail
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  if [ "$1" = root ]; then
    uid=$(id -u)
    if [ "$uid" -ne 0 ]; then
      echo "this check needs root: it changes mounts or users"
      exit 77
    fi
  elif ! command -v "$1" >/dev/null; then
    echo "$1 is not installed"
    exit 77
  fi
  shift
done
if [ $# -eq 0 ]; then
  echo "needs.sh: no -- before the command"
  exit 2
fi
shift
exec "$@"
