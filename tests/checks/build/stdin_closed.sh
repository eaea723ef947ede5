#!/usr/bin/env bash
# Runs COMMAND with standard input closed: the tests must not need it.
set -euo pipefail
exec "$@" <&-
