# The source tarball of Release.Packages: it holds exactly the files of the
# commit the packages were made from, under kartoteka-VERSION/; unpacked
# where no git can be asked and no network reached, the README's run and
# test commands, as its README writes them, build and test it, and its
# archives are the same bytes as the checkout's; read-only, with a build
# folder, a package and what dpkg-buildpackage leaves in debian/ left in it,
# and archived by another user from a build folder elsewhere, it gives the
# same source tarball and names what it left out. In a checkout, a new file
# is named and left out, and a checkout that git refuses to read (another
# user's) is not archived at all. Needs root.
begin_release_check
needs_root "it archives as another user and builds without a network"
top_folder=kartoteka-$version/
tar -tzf "$source_tarball" >"$work/entries"
grep -qv "^$top_folder" "$work/entries" &&
  fail "an entry of $source_tarball is outside $top_folder"
grep -v '/$' "$work/entries" | sed "s|^$top_folder||" | sort >"$work/packed"
git -C "$tree" ls-files | sort >"$work/tracked"
diff -u "$work/tracked" "$work/packed" ||
  fail "$source_tarball does not hold exactly the tracked files"
echo "the source tarball holds the files of the commit"

# Builds the build folder BUILD of SOURCE and makes its archives with
# SOURCE's archives.sh, with what follows before each command (a user, no
# network), saying it into LOG.
archives() {
  local log=$1 source=$2 build=$3
  shift 3
  {
    "$@" cmake --build "$build" --target kartoteka &&
      "$@" bash "$source/packaging/archives.sh" "$build"
  } >"$log" 2>&1 || {
    cat "$log"
    return 1
  }
}

# The archives of the checkout, built as the README says.
cmake -S "$tree" -B "$work/checkout-build" >/dev/null
archives "$work/log" "$tree" "$work/checkout-build"
mkdir "$work/unpacked"
tar -xzf "$source_tarball" -C "$work/unpacked"
offline=(unshare --net)
(
  cd "$work/unpacked/$top_folder"
  for kind in run test; do
    command=$(readme_command "$kind" README.md)
    [ -n "$command" ] || fail "the README has no $kind command"
    "${offline[@]}" bash -c "$command" >"$work/$kind.log" 2>&1 ||
      { cat "$work/$kind.log"; fail "the README's $kind command failed"; }
  done
  tail -n 9 "$work/run.log" | cmp - "$work/nine-lines"
  archives "$work/log" . build "${offline[@]}"
  for file in "${tarball##*/}" "${source_tarball##*/}"; do
    cmp "build/$file" "$work/checkout-build/$file" ||
      fail "$file made from the unpacked source differs"
    echo "the same from the unpacked source: $file"
  done
)

elsewhere=$work/elsewhere
nobody=(as_nobody
  env HOME="$elsewhere/build" TMPDIR="$elsewhere/build")
chmod 711 "$work"
mkdir -p "$elsewhere/build"
cp -a "$work/unpacked/$top_folder" "$elsewhere/source"
touch "$elsewhere/source/kartoteka_${version}_$arch.deb"
# What dpkg-buildpackage leaves in debian/.
mkdir "$elsewhere/source/debian/kartoteka"
touch "$elsewhere/source/debian/files"
chmod -R a-w "$elsewhere/source"
chmod -R a+rX "$elsewhere"
chown nobody:nogroup "$elsewhere/build"
"${nobody[@]}" cmake -S "$elsewhere/source" -B "$elsewhere/build/b" \
  -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
archives "$work/log" "$elsewhere/source" "$elsewhere/build/b" "${nobody[@]}" ||
  fail "no source tarball from a read-only tree"
grep -q "leaves out what builds and packaging made: build debian/files debian/kartoteka kartoteka_${version}_$arch.deb" \
  "$work/log" || { cat "$work/log"; fail "the left-out files were not named"; }
cmp "$elsewhere/build/b/${source_tarball##*/}" "$source_tarball" ||
  fail "the source tarball from the read-only tree differs"
echo "the same from a read-only tree, archived by nobody"

ours=$work/ours
git clone --quiet "$tree" "$ours"
touch "$ours/not-committed"
cmake -S "$ours" -B "$ours/build" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
archives "$work/log" "$ours" "$ours/build"
grep -q '?? not-committed' "$work/log" ||
  { cat "$work/log"; fail "a new file was left out without a word"; }
! tar -tzf "$ours/build/${source_tarball##*/}" | grep not-committed ||
  fail "a file not committed is in the source tarball"
echo "a file not committed is named, and left out"

theirs=$work/theirs
git clone --quiet "$tree" "$theirs"
chown -R nobody:nogroup "$theirs"
cmake -S "$theirs" -B "$work/theirs-build" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
if archives "$work/log" "$theirs" "$work/theirs-build" >/dev/null; then
  fail "a checkout that git does not read was archived"
fi
grep -q 'git checkout that git does not read' "$work/log" ||
  { cat "$work/log"; fail "a checkout git does not read failed otherwise"; }
[ ! -e "$work/theirs-build/${source_tarball##*/}" ] ||
  fail "a source tarball was left from a checkout git does not read"
echo "a checkout that git does not read is not archived, and that is said"
