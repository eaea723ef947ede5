# The .deb that Debian.Buildd.trixie built in a clean Debian 13 root, tested
# as installed in another clean Debian 13 root, by in_testbed.sh:
# autopkgtest runs debian/tests against it, and against a copy whose program
# writes nothing, which must fail; piuparts installs, removes and purges it.
# Both roots come from mmdebstrap's default mirror, kept between runs (see
# root_tarball in helpers/lib.sh), and are removed when done. Needs root.
begin_release_check
needs_root "mmdebstrap makes a root and mounts in it"
needs mmdebstrap
built=$build/tests/checks/Debian.Buildd.trixie
deb=$built/kartoteka_${version}_$arch.deb
[ -e "$deb" ] || fail "no $deb: Debian.Buildd.trixie makes it"
mkdir "$work/build"
cp "$deb" tests/checks/helpers/in_testbed.sh "$work/build/"
mkdir "$work/build/source"
tar -xf "$built/kartoteka_$version.tar.xz" -C "$work/build/source" \
  --strip-components=1

# The same package, one version on, whose program writes nothing.
dpkg-deb --raw-extract "$deb" "$work/silent"
printf '#!/bin/sh\nexit 0\n' >"$work/silent/usr/bin/kartoteka"
sed -i "s/^Version: .*/Version: $version+silent/" "$work/silent/DEBIAN/control"
sed -i '/ usr\/bin\/kartoteka$/d' "$work/silent/DEBIAN/md5sums"
dpkg-deb --root-owner-group --build "$work/silent" "$work/build/silent.deb" >/dev/null

cp "$(root_tarball --variant=minbase trixie)" "$work/build/base.tar"
in_clean_root "$work/build" "" --variant=apt --include=autopkgtest,piuparts trixie \
  -- in_testbed.sh "$version" "$arch"
echo "$deb: tested as installed, and by piuparts, in clean Debian 13 roots"
