#!/usr/bin/env bash
# Runs the developer workflow PRESET (configure, build and test) as a
# developer runs it in a tree, in a copy of SOURCE in WORK; a skipped test
# fails it too.
#   workflow.sh SOURCE WORK PRESET
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
[ $# -eq 3 ] || fail "usage: workflow.sh SOURCE WORK PRESET"
fresh_folder "$2"
copy_source "$1" "$2/src"
(cd "$2/src" && cmake --workflow --preset "$3") 2>&1 | tee "$2/log"
skipped=$(skipped_in "$2/log")
[ -z "$skipped" ] || fail "the $3 workflow skipped tests: $skipped"
