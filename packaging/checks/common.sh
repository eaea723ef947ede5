# shellcheck shell=bash disable=SC2034 # the variables are the checks'
# What the release checks share, sourced by each: its first argument is
# the folder the packages are in, PACKAGES (see packages.sh), and it runs
# in the source tree with a temporary folder of its own, $work, removed
# when it ends (in /tmp rather than the check's own temporary folder,
# since some steps run as nobody, who may not reach into the build
# folder; every tool is given a temporary folder inside it).
set -euo pipefail
packages=$(realpath "${1:?usage: ${0##*/} PACKAGES ...}")
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
top=$PWD
work=$(mktemp -d -p /tmp)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR=$work/tmp
export LC_ALL=C.UTF-8

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Exits 77 (skipped) unless run as root, which the check needs for WHY.
needs_root() {
  local uid
  uid=$(id -u)
  if [ "$uid" -ne 0 ]; then
    echo "${0##*/} needs root: $1"
    exit 77
  fi
}

# The copy of the source tree the packages were made from, a checkout of
# its own, in a folder with letters outside ASCII (see packages.sh).
tree=$packages/čtvrť/kartoteka

# The release, from debian/changelog, the one changelog: its version, and
# its date as seconds since the epoch.
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
epoch=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)

# The packages of the Debian architecture ARCH and rpm's name for it, RPM
# (no RPM for "-"), in the folder FOLDER.
package_names() {
  local folder=$1 arch=$2 rpm=$3
  deb=$folder/kartoteka_${version}_$arch.deb
  rpm_package=$folder/kartoteka-$version-1.$rpm.rpm
  tarball=$folder/kartoteka-$version-Linux-$arch.tar.gz
  source_tarball=$folder/kartoteka-$version.tar.gz
}
# The packages are this machine's, or, with KARTOTEKA_TARGET set to a
# Debian architecture of cmake/DebianTargets.cmake, that target's, whose
# programs run through the emulator its toolchain file names.
value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$KARTOTEKA_TARGET" -D "NAME=$1" \
    -P packaging/toolchain_value.cmake
}
if [ -n "${KARTOTEKA_TARGET:-}" ]; then
  arch=$KARTOTEKA_TARGET
  rpm_arch=$(value KARTOTEKA_RPM_ARCHITECTURE)
  emulator=$(value CMAKE_CROSSCOMPILING_EMULATOR)
  read -ra emulator <<<"$emulator"
else
  arch=$(dpkg --print-architecture)
  rpm_arch=$(uname -m)
  emulator=()
fi
package_names "$packages" "$arch" "$rpm_arch"

# The newest glibc symbol version PROGRAM asks for, compared as versions.
newest_glibc() {
  readelf --dynamic --version-info "$1" | grep -o 'GLIBC_[0-9][0-9.]*' |
    sed 's/^GLIBC_//' | sort -V | tail -n 1
}

# The program of the .deb DEB, extracted into FOLDER; its path.
deb_program() {
  dpkg-deb --extract "$1" "$2"
  echo "$2/usr/bin/kartoteka"
}

# Makes a clean root with mmdebstrap, from its default mirror, with its
# OPTIONs and SUITE; puts the folder IN there as /build, runs SCRIPT (a
# file in IN) with its ARGUMENTs inside it as root, and brings back what
# that left in /build/out into OUT, unless OUT is empty. mmdebstrap then
# unmounts what it mounted and removes the root.
#   in_clean_root IN OUT OPTION... SUITE -- SCRIPT ARGUMENT...
in_clean_root() {
  local in=$1 out=$2 options=() hooks
  shift 2
  while [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  shift
  # shellcheck disable=SC2016 # $1, the root, is the hooks' own
  hooks=(--customize-hook='mkdir "$1/build"' --customize-hook="sync-in $in /build"
    --customize-hook="chroot \"\$1\" bash /build/$*")
  [ -z "$out" ] || hooks+=(--customize-hook="sync-out /build/out $out")
  mmdebstrap --mode=root "${hooks[@]}" "${options[@]}" /dev/null
}

# The nine lines, as the README shows them first.
awk '/^```$/ { n++; next } n == 1' README.md >"$work/nine-lines"
