#!/usr/bin/env bash
# Builds TARGET (a Debian architecture of cmake/DebianTargets.cmake) with
# its preset in WORK: configure, build, every test under the emulator,
# packages; then the release check of what it made, against BUILD's
# program (check_packages.sh BUILD cross TARGET WORK). Exits 77 (skipped)
# where the target's compiler is not installed.
set -euo pipefail
usage="usage: cross.sh SOURCE BUILD TARGET WORK"
source=${1:?$usage}
build=${2:?$usage}
target=${3:?$usage}
work=${4:?$usage}
compiler=$(cmake -D "KARTOTEKA_DEBIAN_ARCH=$target" -D NAME=CMAKE_CXX_COMPILER \
  -P "$source/packaging/toolchain_value.cmake")
command -v "$compiler" >/dev/null || {
  echo "$compiler, $target's compiler, is not installed"
  exit 77
}
rm -rf "$work"
cmake -S "$source" --preset "$target" -B "$work"
cmake --build "$work" --parallel
ctest --test-dir "$work" --output-on-failure --no-tests=error
(cd "$work" && cpack -G "DEB;TGZ;RPM")
"$source/packaging/check_packages.sh" "$build" cross "$target" "$work"
