#!/usr/bin/env bash
# Makes every package of the clone in the current folder into
# build/packages/, as packagers do: the .deb with dpkg-buildpackage, the
# archives from a default build of its own, whose program is
# self-contained, and each port's package, as its package.sh makes it
# (ports/PORT/package.sh: make_package), from what these made. With
# TARGET, a Debian architecture of cmake/DebianTargets.cmake, each is made
# for it, its tests run once: in the archives' build where their program
# is on musl, in the .deb's elsewhere.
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

# shellcheck disable=SC2034 # read by the ports' make_package
version=$(dpkg-parsechangelog -S Version)
# Which builds run the tests: each, unless DEB_BUILD_OPTIONS says nocheck;
# for a target, one, the .deb's, or where the archives' program is on
# musl, theirs in its place, the program the project ships there itself.
tests=true
[[ ${DEB_BUILD_OPTIONS:-} != *nocheck* ]] || tests=false
deb_tests=$tests portable_tests=$tests
deb=(-us -uc -b -jauto)
portable=()
if [ -n "$target" ]; then
  deb+=(-a "$target" -Pcross)
  portable=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/debian.cmake
    -DKARTOTEKA_DEBIAN_ARCH="$target" -DKARTOTEKA_GOOGLETEST_SOURCE=/usr/src/googletest)
  portable_tests=false
fi
# Its program linked with musl where ports/musl serves the architecture.
! grep -qx "musl-dev${target:+:$target}" ports/musl/packages 2>/dev/null || { portable+=(-DKARTOTEKA_MUSL=ON); [ -z "$target" ] || deb_tests=false portable_tests=$tests; }
[ "$portable_tests" = true ] || portable+=(-DKARTOTEKA_BUILD_TESTS=OFF)
# The ports' packages run theirs where the .deb's build runs its own,
# here, not for a target.
nocheck=true
# shellcheck disable=SC2034 # read by the ports' make_package
[ "$tests" != true ] || [ -n "$target" ] || nocheck=false

# dpkg-buildpackage writes its files beside the tree.
deb_options=${DEB_BUILD_OPTIONS:-}
[ "$deb_tests" = true ] || deb_options+=" nocheck"
DEB_BUILD_OPTIONS=$deb_options dpkg-buildpackage "${deb[@]}"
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
  [ "$portable_tests" != true ] ||
    ctest --test-dir "$tmp/portable" --parallel "$(nproc)" --no-tests=error
  bash packaging/archives.sh "$tmp/portable"
)
mv "$tmp/portable"/kartoteka-*.tar.gz* "$out/"
for declared in ports/*/package.sh; do
  [ ! -e "$declared" ] || (
    # shellcheck disable=SC1090 # each port's
    source "$declared"
    make_package
  )
done
