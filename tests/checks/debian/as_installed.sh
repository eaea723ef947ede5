# The .deb that Debian.Buildd.RELEASE built, tested as installed into a
# clean root of that release (minbase variant), as Debian's CI tests it:
# autopkgtest, in the root by autopkgtest-virt-unshare, runs debian/tests
# against it and must pass, and (on Debian 13) against a copy whose
# program writes nothing, and must fail; then piuparts installs, removes and purges it in
# a root made from the same tarball, and must find nothing. The tarball
# comes from mmdebstrap's default mirror, kept between runs (see
# root_tarball in helpers/lib.sh).
release=$1
begin_release_check
needs_root "mmdebstrap makes the root, and autopkgtest maps its users to root's subordinate ids"
needs mmdebstrap autopkgtest piuparts newuidmap
subordinate_ids
built=$build/tests/checks/Debian.Buildd.$release
deb=$built/kartoteka_${version}_$arch.deb
[ -e "$deb" ] || fail "no $deb: Debian.Buildd.$release makes it"
# The root's Release file as Debian.Buildd.sid takes it (see there). The
# root is kept with its package lists, which apt in it needs and
# mmdebstrap otherwise removes.
apt=()
[ "$release" != sid ] || apt=(--aptopt='Acquire::Check-Valid-Until "false"')
tarball=$(root_tarball --gzip --variant=minbase "${apt[@]}" --dpkgopt=force-unsafe-io \
  --skip=cleanup/apt/lists "$release")

# The tests come from the source package that was built; as a tree that
# was built (debian/files), which autopkgtest takes as it is, not
# installing dpkg-dev into the root to unpack it.
dpkg-source --extract "$built/kartoteka_$version.dsc" "$work/source" >/dev/null
: >"$work/source/debian/files"
testbed=(-- unshare --tarball "$tarball")
autopkgtest --output-dir "$work/passes" "$deb" "$work/source" "${testbed[@]}"
echo "the as-installed tests pass against $deb"

# The same package, one version on, whose program writes nothing: the
# tests must fail against it. That is the tests' own doing, the same on
# every release, so it is asked of Debian 13's root alone.
fails_against_silent() {
  dpkg-deb --raw-extract "$deb" "$work/silent"
  printf '#!/bin/sh\nexit 0\n' >"$work/silent/usr/bin/kartoteka"
  sed -i "s/^Version: .*/Version: $version+silent/" "$work/silent/DEBIAN/control"
  sed -i '/ usr\/bin\/kartoteka$/d' "$work/silent/DEBIAN/md5sums"
  dpkg-deb --root-owner-group --build "$work/silent" "$work/silent.deb" >/dev/null
  status=0
  autopkgtest --output-dir "$work/fails" "$work/silent.deb" "$work/source" "${testbed[@]}" ||
    status=$?
  # 4: at least one test failed.
  [ "$status" -eq 4 ] || fail "against a program that writes nothing, autopkgtest" \
    "ended with status $status, not 4 (a test failed)"
  echo "the as-installed tests fail against a program that writes nothing"
}
[ "$release" != trixie ] || fails_against_silent

# With the root's own apt sources and settings, as it was made. Debian
# 13's debconf leaves a folder of its own that Debian 12's piuparts does
# not know.
piuparts --basetgz="$tarball" --distribution="$release" --keep-sources-list \
  --ignore=/var/cache/debconf/tmp.ci/ \
  --no-eatmydata "$deb"
echo "$deb: tested as installed, and by piuparts, in clean Debian $release roots"
