# Builds the source for WASI with its preset a second time, the program
# alone, as someone else would (see second_builder), under another umask,
# makes its web page's zip, and compares it byte for byte with the zip that
# the build of Build.Workflow.wasi holds, as Wasi.PageRunsInABrowser made
# it.
first=$build/tests/checks/Build.Workflow.wasi/src/build/wasi
version=$(build_value "$first" CMAKE_PROJECT_VERSION)
zip=kartoteka-$version-web.zip
[ -e "$first/$zip" ] || fail "$first holds no $zip to compare with"
second_builder "$source"
(
  umask 002
  cd "$second"
  "${as[@]}" cmake --preset wasi -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
  "${as[@]}" cmake --build build/wasi >/dev/null
  "${as[@]}" bash packaging/archives.sh build/wasi
)
if ! cmp "$first/$zip" "$second/build/wasi/$zip"; then
  cp "$second/build/wasi/$zip" "$work/second-$zip"
  diffoscope "$first/$zip" "$work/second-$zip" || true
  fail "$zip differs between the two builds"
fi
echo "$zip: the same from two builds"
