#!/usr/bin/env bash
# Runs COMMAND when this runs as root; exits 77 (skipped) saying so when
# not, for a check that must change mounts or users.
set -euo pipefail
uid=$(id -u)
if [ "$uid" -ne 0 ]; then
  echo "this check needs root: it hides files in a mount namespace of its own"
  exit 77
fi
exec "$@"
