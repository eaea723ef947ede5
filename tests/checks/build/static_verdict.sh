#!/usr/bin/env bash
# Configures SOURCE in WORK, then again with flags under which a static
# PIE does not run (AddressSanitizer's): configure must probe again, and
# link the program so that it runs. With the flags taken away again, the
# program is a static PIE once more. Exits 77 (skipped) where no static PIE
# can be linked to begin with.
set -euo pipefail
source=${1:?usage: static_verdict.sh SOURCE WORK}
work=${2:?usage: static_verdict.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
configure() {
  cmake -S "$source" -B "$work" -DKARTOTEKA_BUILD_TESTS=OFF "$@" |
    tee "$work.log"
  cmake --build "$work" --target kartoteka
}
configure
if grep -q 'kartoteka: no static PIE' "$work.log"; then
  echo "no static PIE can be linked here"
  exit 77
fi
bash "$source/tests/link_mode.sh" "$work/kartoteka" static
"$work/kartoteka" >"$work.out"
configure -DCMAKE_CXX_FLAGS=-fsanitize=address \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address
"$work/kartoteka" | cmp - "$work.out"
configure -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
bash "$source/tests/link_mode.sh" "$work/kartoteka" static
"$work/kartoteka" | cmp - "$work.out"
