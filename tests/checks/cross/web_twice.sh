#!/usr/bin/env bash
# Builds SOURCE for WASI with its preset a second time, the program alone,
# as someone else would (see second_builder), under another umask, makes
# its web page's zip, and compares it byte for byte with the zip that the
# wasi build FIRST holds.
#   web_twice.sh SOURCE FIRST WORK
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
[ $# -eq 3 ] || fail "usage: web_twice.sh SOURCE FIRST WORK"
version=$(build_value "$2" CMAKE_PROJECT_VERSION)
zip=kartoteka-$version-web.zip
[ -e "$2/$zip" ] || fail "$2 holds no $zip to compare with"
fresh_folder "$3"
second_builder "$1"
(
  umask 002
  cd "$second"
  "${as[@]}" cmake --preset wasi -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
  "${as[@]}" cmake --build build/wasi >/dev/null
  "${as[@]}" bash packaging/archives.sh build/wasi
)
if ! cmp "$2/$zip" "$second/build/wasi/$zip"; then
  cp "$second/build/wasi/$zip" "$3/second-$zip"
  diffoscope "$2/$zip" "$3/second-$zip" || true
  fail "$zip differs between the two builds"
fi
echo "$zip: the same from two builds"
