#!/usr/bin/env bash
# Builds and tests SOURCE in WORK with the C++ compiler COMPILER.
set -euo pipefail
source=${1:?usage: compiler.sh SOURCE WORK COMPILER}
work=${2:?usage: compiler.sh SOURCE WORK COMPILER}
compiler=${3:?usage: compiler.sh SOURCE WORK COMPILER}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs "$compiler"
fresh_folder "$work"
cmake -S "$source" -B "$work" -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$work" --parallel
ctest --test-dir "$work" --output-on-failure --no-tests=error
