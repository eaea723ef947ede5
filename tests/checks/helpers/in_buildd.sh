#!/usr/bin/env bash
# Run inside a clean root of Debian's buildd variant (see buildd.sh), in
# /build, which holds the source package of kartoteka VERSION: installs
# with apt only the build dependencies it declares (and, for another
# architecture ARCH, the cross compilers), then builds the .debs for ARCH
# as a user of its own, with no network and a home that does not exist,
# as Debian's build daemons do. The build must run every test and skip
# none. What was made goes into /build/out.
#   in_buildd.sh VERSION ARCH
set -euo pipefail
version=${1:?usage: in_buildd.sh VERSION ARCH}
arch=${2:?usage: in_buildd.sh VERSION ARCH}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
# Terminals for the tests: a devpts of its own, in a mount namespace of its
# own, since the one mmdebstrap mounts gives a new terminal to uid 5 alone.
if [ -z "${KARTOTEKA_IN_BUILDD:-}" ]; then
  KARTOTEKA_IN_BUILDD=1 exec unshare --mount --propagation unchanged bash "$0" "$@"
fi
mount --make-private /dev/pts
mount -t devpts -o newinstance,gid=5,mode=620,ptmxmode=666 devpts /dev/pts
cd /build
export DEBIAN_FRONTEND=noninteractive
# For another architecture, with the cross build profile, as sbuild
# builds: the emulator is among the build dependencies then.
cross=() apt_cross=()
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
  cross=(-a "$arch" -Pcross)
  apt_cross=(-a "$arch" -o APT::Build-Profiles=cross)
fi
apt-get build-dep --yes --quiet=2 "${apt_cross[@]}" "./kartoteka_$version.dsc"
[ "${#cross[@]}" -eq 0 ] ||
  apt-get install --yes --quiet=2 --no-install-recommends "crossbuild-essential-$arch"

useradd --home-dir /nonexistent --no-create-home --user-group builder
chown builder:builder /build
as_builder() {
  unshare --net setpriv --reuid=builder --regid=builder --init-groups \
    env -i HOME=/nonexistent PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
    DEB_BUILD_OPTIONS="parallel=$(nproc)" "$@"
}
as_builder dpkg-source --extract "kartoteka_$version.dsc" source
(cd source && as_builder dpkg-buildpackage -us -uc -b "${cross[@]}") 2>&1 |
  tee build.log
if skipped_in build.log | grep . || grep -E '^0% tests passed|No tests were found' build.log; then
  echo "in_buildd.sh: the build skipped the tests above" >&2
  exit 1
fi
grep -E '^[0-9]+% tests passed, 0 tests failed out of [1-9]' build.log
# Every warning of the tools but the one dpkg-architecture gives each
# cross build whose environment names no compiler.
warnings=$(grep -E 'dpkg-[a-z]+: warning|^dh[_a-z]*: warning' build.log |
  grep -v 'does not match CC system type' || true)
if [ -n "$warnings" ]; then
  echo "in_buildd.sh: the build warned: $warnings" >&2
  exit 1
fi

mkdir out
mv ./*.deb ./*.changes ./*.buildinfo ./*.dsc ./*.tar.* build.log out/
