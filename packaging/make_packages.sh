#!/usr/bin/env bash
# Builds the program and every package in the clone in the current folder,
# in build/, with the tests off, as a packager does; and notes first what
# the build runs under, in a new file in the folder KARTOTEKA_CONDITIONS
# (build/ when unset), so that a check can see that a condition it meant
# to vary did vary.
set -euo pipefail
mkdir build
# Temporary files on the build's own file system, so that one a check puts
# the build on (a tmpfs, disorderfs) is the one they see too.
mkdir build/tmp
export TMPDIR=$PWD/build/tmp
conditions=$(mktemp -p "${KARTOTEKA_CONDITIONS:-build}" conditions.XXXXXX)
# One condition a line, NAME: what COMMAND says, and a COMMAND that fails
# stops the build.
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
  note "temporary folder" stat -f -c %T "$TMPDIR"
  note home printenv HOME
  note umask umask
  note CPUs nproc
  note zone date +%z
  note "decimal point" locale decimal_point
  note time date +%s
} >"$conditions"
cmake -B build -DKARTOTEKA_BUILD_TESTS=OFF
cmake --build build --parallel
cd build
cpack -G "DEB;TGZ;RPM"
cpack --config CPackSourceConfig.cmake
