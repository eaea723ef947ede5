#!/usr/bin/env bash
# Builds the program and every package in the clone in the current folder,
# in build/, with the tests off, as a packager does; and notes first, in
# build/conditions, what the build runs under, so that a check can see
# that a condition it meant to vary did vary. Run under UMASK (an octal
# umask) when given.
set -euo pipefail
[ -z "${1:-}" ] || umask "$1"
mkdir build
printf '%s\n' "user: $(id -un)" "host: $(uname -n)" "folder: $PWD" \
  "file system: $(stat -f -c %T .)" \
  "temporary folder: $(stat -f -c %T "${TMPDIR:-/tmp}")" \
  "umask: $(umask)" "CPUs: $(nproc)" \
  "zone: $(date +%z)" "decimal point: $(locale decimal_point)" \
  "time: $(date +%s)" >build/conditions
cmake -B build -DKARTOTEKA_BUILD_TESTS=OFF
cmake --build build
cd build
cpack -G "DEB;TGZ;RPM"
cpack --config CPackSourceConfig.cmake
