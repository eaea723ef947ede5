# Builds the source for Windows on the variant's processor (x86_64 or i686)
# with its preset, runs every test under Wine, and makes its zip: the tests
# skipped are exactly those that need what only Linux has, the zip holds the
# program, its licences' texts and how to run it, both texts with CR LF line
# ends, and a second build in another folder, under another umask, time
# zone, a clock a day ahead and (as root) another user, gives the same zip
# byte for byte. Skipped where the compiler or Wine is not installed.
arch=$1
needs "$arch-w64-mingw32-g++-posix" wine
# Builds the copy TREE in its folder build, with the options after it, and
# makes its archives, each step run after what the array as holds: the
# first build in UTC.
as=(env TZ=UTC0)
build_zip() {
  "${as[@]}" cmake -S "$1" --preset "windows-$arch" -B "$1/build" "${@:2}" >/dev/null
  "${as[@]}" cmake --build "$1/build" --parallel >/dev/null
  "${as[@]}" bash "$1/packaging/archives.sh" "$1/build"
}
copy_source "$source" "$work/first"
build_zip "$work/first"
ctest --test-dir "$work/first/build" --parallel "$(nproc)" --output-on-failure \
  --no-tests=error |
  tee "$work/tests.log"
# The tests end the Wine server they start, and Wine's processes with it:
# none of the build's prefix is left.
prefix=$work/first/build/wine/prefix
for environ in /proc/[0-9]*/environ; do
  if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$prefix"; then
    echo "a Wine process of the tests' prefix is left: $(tr '\0' ' ' <"${environ%/*}/cmdline")"
    exit 1
  fi
done
skipped_in "$work/tests.log" | sed 's/^[^-]*- //' |
  sort >"$work/skipped"
# Those that need a terminal (of the list in helpers/, those named after
# one: under Wine, /dev/full is there) or a pipe that does not block.
{
  grep Terminal "$source/tests/checks/helpers/device_cases.txt"
  echo "Failures/ProgramFailure.ReportsOnStandardErrorAndFails/OutputPipeFullAndNotBlocking"
} | sed 's/$/ (Skipped)/' | sort | diff -u - "$work/skipped" || {
  echo "skipped on Windows: other tests than those that need Linux"
  exit 1
}

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
zip=kartoteka-$version-windows-$arch.zip
(cd "$work/first/build" && sha256sum --check --strict "$zip.sha256")
unzip -Z1 "$work/first/build/$zip" | diff -u <(printf '%s\n' kartoteka.exe \
  LICENSE.txt README.txt) - || {
  echo "$zip holds other files"
  exit 1
}
# Its texts are for Windows' editors, and the licence holds the texts of
# every licence the program's parts ask to be passed on.
for text in LICENSE.txt README.txt; do
  unzip -p "$work/first/build/$zip" "$text" >"$work/$text"
  ! grep -qv $'\r$' "$work/$text" || {
    echo "$text in $zip has lines that do not end in CR LF"
    exit 1
  }
done
# They name the zip's own files alone, and its version.
names=$(cat "$work/LICENSE.txt" "$work/README.txt" |
  grep -oE '[[:alnum:]_-]+\.(exe|txt|zip|sha256)\b|the file [[:upper:]]+' | sort -u)
unzip -Z1 "$work/first/build/$zip" | sort | comm -13 - <(printf '%s\n' "$names") |
  grep . && {
  echo "the texts of $zip name files that are not in it"
  exit 1
}
grep -qF "kartoteka $version," "$work/README.txt" || {
  echo "README.txt in $zip does not name version $version"
  exit 1
}
grep -qF "MIT License" "$work/LICENSE.txt" || fail "LICENSE.txt in $zip does not hold kartoteka's"
# It gives the licences of the MinGW-w64 run-time's parts, named here
# apart from the archive's choice of them, each paragraph that Debian's
# package gives for them whole, however its lines are broken, and ends in
# libgcc's exception, whose paragraphs stand whole there too.
tr -d '\r' <"$work/LICENSE.txt" >"$work/licence"
licences=(ZPL-2.1 Lucent David-Gay)
diff -u <(printf '%s\n' "${licences[@]}") <(sed -n 's/^License: //p' "$work/licence") ||
  fail "LICENSE.txt in $zip gives other licences of the run-time's parts than these"
[ "$(grep . "$work/licence" | tail -n 1)" = "requirements of the license of GCC." ] ||
  fail "LICENSE.txt in $zip does not end in the last sentence of libgcc's exception"
paragraphs() { awk -v RS= '{ $1 = $1; print }' | sort -u; }
{
  for licence in "${licences[@]}"; do
    awk -v RS= -v ORS='\n\n' -v field="License: $licence" \
      'index("\n" $0 "\n", "\n" field "\n")' /usr/share/doc/mingw-w64-common/copyright
  done
  # One reader, which ends at the exception's last line: a second that
  # quit there would leave the first writing to a closed pipe.
  awk '/^GCC RUNTIME LIBRARY EXCEPTION$/ { on = 1 } on { print }
    /^requirements of the license of GCC\.$/ { exit }' /usr/share/doc/gcc-mingw-w64-base/copyright
} | sed 's/^ \.$//' | paragraphs >"$work/licences"
[ "$(wc -l <"$work/licences")" -gt 20 ] || fail "Debian's licence texts were not found"
missing=$(paragraphs <"$work/licence" | comm -13 - "$work/licences")
[ -z "$missing" ] || fail "LICENSE.txt in $zip does not hold these paragraphs whole: $missing"

# The second build, of the program alone, by someone else, elsewhere,
# under another umask.
second_builder "$source"
(umask 002 && build_zip "$second" -DKARTOTEKA_BUILD_TESTS=OFF)
if ! cmp "$work/first/build/$zip" "$second/build/$zip"; then
  diffoscope "$work/first/build/$zip" "$second/build/$zip" || true
  echo "$zip differs between the two builds"
  exit 1
fi
echo "$zip: the same from two builds"
