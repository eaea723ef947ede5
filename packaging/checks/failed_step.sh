#!/usr/bin/env bash
# Archives that cannot be made leave neither an archive nor a checksum,
# not even those an earlier run made: made once in a build of the tree the
# packages of PACKAGES were made from, then again with no temporary folder
# to work in.
#   failed_step.sh PACKAGES
# shellcheck source=packaging/checks/common.sh
source "$(dirname "$0")/common.sh"
build=$work/build
cmake -S "$tree" -B "$build" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kartoteka >/dev/null
bash packaging/archives.sh "$build" >/dev/null
if TMPDIR=$work/missing bash packaging/archives.sh "$build" >"$work/log" 2>&1; then
  cat "$work/log"
  fail "the archives were made with no temporary folder"
fi
left=$(find "$build" -maxdepth 1 -name 'kartoteka-*.tar.gz*')
[ -z "$left" ] || fail "a failed step left $left"
echo "a failed step leaves no archive and no checksum"
