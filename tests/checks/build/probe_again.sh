#!/usr/bin/env bash
# Configures SOURCE in WORK with the static C library hidden, so that no
# static PIE links and configure says so; then configures again with it
# back: the failure was not remembered, and the program is a static PIE.
# Needs root.
set -euo pipefail
source=${1:?usage: probe_again.sh SOURCE WORK}
work=${2:?usage: probe_again.sh SOURCE WORK}
here=$(dirname "$0")
# shellcheck source=tests/checks/helpers/lib.sh
source "$here/../helpers/lib.sh"
needs_root "it hides the static C library in a mount namespace"
fresh_folder "$work"
# Each in a variable of its own: a failure in a command's arguments would
# go unnoticed.
archive=$(c++ -print-file-name=libc.a)
archive=$(realpath "$archive")
unshare --mount bash "$here/../helpers/hide.sh" null "$archive" -- \
  cmake -S "$source" -B "$work" -DKARTOTEKA_BUILD_TESTS=OFF | tee "$work.log"
grep -q 'kartoteka: no static PIE' "$work.log"
cmake -S "$source" -B "$work"
cmake --build "$work" --target kartoteka
bash "$source/tests/link_mode.sh" "$work/kartoteka" static-packed
