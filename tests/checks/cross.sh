#!/usr/bin/env bash
# Runs the workflow of TARGET (a toolchain file's name): configure, build,
# every test under the emulator, packages; then the release check of what
# it made, against BUILD's program (check_packages.sh BUILD cross TARGET).
# Exits 77 (skipped) where the target's compiler is not installed.
set -euo pipefail
source=${1:?usage: cross.sh SOURCE BUILD TARGET}
build=${2:?usage: cross.sh SOURCE BUILD TARGET}
target=${3:?usage: cross.sh SOURCE BUILD TARGET}
compiler=$(cmake -D "TOOLCHAIN=$source/cmake/toolchains/$target.cmake" \
  -D NAME=CMAKE_CXX_COMPILER -P "$source/packaging/toolchain_value.cmake")
command -v "$compiler" >/dev/null || {
  echo "$compiler, $target's compiler, is not installed"
  exit 77
}
cd "$source"
cmake --workflow --preset "$target"
packaging/check_packages.sh "$build" cross "$target"
