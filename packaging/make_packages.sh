#!/usr/bin/env bash
# Makes every package of the clone in the current folder, as packagers
# do, into build/: the .deb (and its -dbgsym) with dpkg-buildpackage, the
# source tarball and the tarball of the installed tree with archives.sh
# from dpkg-buildpackage's build folder, and the RPM with rpmbuild from that source
# tarball. With TARGET, a Debian architecture of cmake/DebianTargets.cmake,
# each is made for it (no RPM where rpm's name for it is "-"; its tests
# run in the .deb's build alone); with DEB_BUILD_OPTIONS=nocheck, without
# building or running the tests. First it notes what
# the build runs under, in a new file in the folder KARTOTEKA_CONDITIONS
# (build/ when unset), so that a check can see that a condition it meant to
# vary did vary.
#   make_packages.sh [TARGET]
set -euo pipefail
target=${1:-}
mkdir build
# Temporary files on the build's own file system, so that one a check puts
# the build on (a tmpfs, disorderfs) is the one they see too.
mkdir build/tmp
export TMPDIR=$PWD/build/tmp
conditions=$(mktemp -p "${KARTOTEKA_CONDITIONS:-build}" conditions.XXXXXX)
# One condition a line, NAME: what COMMAND says, and a COMMAND that fails
# stops the build.
note() {
  local value
  value=$("${@:2}")
  printf '%s: %s\n' "$1" "$value"
}
{
  note user id -un
  note host uname -n
  note kernel uname -r
  note folder pwd
  note "file system" stat -f -c %T .
  note "temporary folder" stat -f -c %T "$TMPDIR"
  note home printenv HOME
  note umask umask
  note CPUs nproc
  note zone date +%z
  note "decimal point" locale decimal_point
  note time date +%s
} >"$conditions"

value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$target" -D "NAME=$1" \
    -P packaging/toolchain_value.cmake
}
version=$(dpkg-parsechangelog -S Version)
deb=(-us -uc -b -jauto)
rpm=(--nodeps --define "_topdir $PWD/build/rpmbuild" --define "_tmppath $TMPDIR")
[[ ${DEB_BUILD_OPTIONS:-} != *nocheck* ]] || rpm+=(--without check)
rpm_arch=$(uname -m)
if [ -n "$target" ]; then
  deb+=(-a "$target")
  rpm_arch=$(value KARTOTEKA_RPM_ARCHITECTURE)
  link=$(value KARTOTEKA_EXPECTED_LINK_MODE)
  # The tests ran for the target, under its emulator, in the .deb's build.
  rpm+=(--target "$rpm_arch" --define "kartoteka_debian_arch $target"
    --define "kartoteka_link $link" --without check)
fi

# dpkg-buildpackage writes its files beside the tree.
dpkg-buildpackage "${deb[@]}"
mv ../kartoteka_* ../kartoteka-dbgsym_* build/
# The archives of the build dpkg-buildpackage made.
obj=obj-$(dpkg-architecture ${target:+-a "$target"} -qDEB_HOST_GNU_TYPE 2>/dev/null)
bash packaging/archives.sh "$obj"
mv "$obj"/kartoteka-*.tar.gz* build/
if [ "$rpm_arch" != - ]; then
  rpmbuild -tb "${rpm[@]}" "build/kartoteka-$version.tar.gz"
  mv build/rpmbuild/RPMS/*/kartoteka-*.rpm build/
fi
