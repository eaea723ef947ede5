#!/usr/bin/env bash
# Notes what a build runs under in a new file FOLDER/conditions.XXXXXX,
# then runs its COMMAND: the reproducibility check compares two builds'
# notes, to see that what it meant to vary did vary.
#   noted.sh FOLDER COMMAND...
set -euo pipefail
conditions=$(mktemp -p "${1:?usage: noted.sh FOLDER COMMAND...}" conditions.XXXXXX)
shift
# NAME: what COMMAND says; a COMMAND that fails stops the build.
note() {
  local value
  value=$("${@:2}")
  printf '%s: %s\n' "$1" "$value"
}
{
  note user id -un
  note host uname -n
  note kernel uname -r
  note folder pwd
  note "file system" stat -f -c %T .
  note "temporary folder" stat -f -c %T "${TMPDIR:-/tmp}"
  note home printenv HOME
  note umask umask
  note CPUs nproc
  note zone date +%z
  note "decimal point" locale decimal_point
  note time date +%s
  note "compiler launcher" echo "${CMAKE_CXX_COMPILER_LAUNCHER:-none}" "${CMAKE_C_COMPILER_LAUNCHER:-none}"
} >"$conditions"
exec "$@"
