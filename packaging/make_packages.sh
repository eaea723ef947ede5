#!/usr/bin/env bash
# Makes every package of the clone in the current folder into
# build/packages/, as packagers do: the .deb with dpkg-buildpackage, the
# RPM with rpmbuild from the source tarball, and the archives from a
# default build of its own, whose program is self-contained. With TARGET,
# a Debian architecture of cmake/DebianTargets.cmake, each is made for it,
# its tests run once, in the .deb's build.
#   make_packages.sh [TARGET]
set -euo pipefail
target=${1:-}
out=build/packages
if [ -e "$out" ]; then
  echo "make_packages.sh: $PWD/$out is there from an earlier run;" \
    "move it away or remove it first" >&2
  exit 1
fi
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp

value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$target" -D "NAME=$1" \
    -P packaging/toolchain_value.cmake
}
version=$(dpkg-parsechangelog -S Version)
nocheck=false
[[ ${DEB_BUILD_OPTIONS:-} != *nocheck* ]] || nocheck=true
deb=(-us -uc -b -jauto)
portable=()
rpm=(--nodeps --define "_topdir $tmp/rpmbuild" --define "_tmppath $tmp")
rpm_arch=$(uname -m)
if [ -n "$target" ]; then
  deb+=(-a "$target" -Pcross)
  portable=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/debian.cmake
    -DKARTOTEKA_DEBIAN_ARCH="$target")
  rpm_arch=$(value KARTOTEKA_RPM_ARCHITECTURE)
  rpm+=(--target "$rpm_arch" --define "kartoteka_debian_arch $target")
  nocheck=true
fi
if [ "$nocheck" = true ]; then
  portable+=(-DKARTOTEKA_BUILD_TESTS=OFF)
  rpm+=(--without check)
fi

# dpkg-buildpackage writes its files beside the tree.
dpkg-buildpackage "${deb[@]}"
mv ../kartoteka_* ../kartoteka-dbgsym_* "$out/"

# With the .deb's build flags, and the folders mapped out of the program
# as debian/rules maps them.
(
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  eval "$(DEB_HOST_ARCH=${target:-$(dpkg --print-architecture)} \
    dpkg-buildflags --export=sh)"
  export CXXFLAGS="$CXXFLAGS ${CPPFLAGS:-} '-ffile-prefix-map=$PWD=.' \
'-ffile-prefix-map=$tmp/portable=build'"
  cmake -S . -B "$tmp/portable" "${portable[@]}"
  cmake --build "$tmp/portable" --parallel
  [ "$nocheck" = true ] ||
    ctest --test-dir "$tmp/portable" --parallel "$(nproc)" --no-tests=error
  bash packaging/archives.sh "$tmp/portable"
)
mv "$tmp/portable"/kartoteka-*.tar.gz* "$out/"
# From a copy in the temporary folder: rpm's own steps do not quote the
# tarball's folder, which may hold a blank.
if [ "$rpm_arch" != - ]; then
  cp "$out/kartoteka-$version.tar.gz" "$tmp/"
  rpmbuild -tb "${rpm[@]}" "$tmp/kartoteka-$version.tar.gz"
  mv "$tmp"/rpmbuild/RPMS/*/kartoteka-*.rpm "$out/"
fi
