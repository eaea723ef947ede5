#!/usr/bin/env bash
# Makes every package into PACKAGES, from a copy of the source tree as it
# is (committed in a checkout of its own, so that the source tarball is
# git's, in a folder with letters outside ASCII, in the C locale), with
# make_packages.sh, as packagers do, the tests run: the .deb,
# the RPM, the source tarball and the tarball of the installed tree. Their
# checksums hold, each one's program writes the nine lines (through the
# target's emulator, for KARTOTEKA_TARGET; see common.sh), and the
# tarball's is linked as a default build is. The other
# release checks read what it made.
#   packages.sh PACKAGES
set -euo pipefail
rm -rf "${1:?usage: packages.sh PACKAGES}"
mkdir -p "$1"
# shellcheck source=packaging/checks/common.sh
source "$(dirname "$0")/common.sh"
bash tests/checks/copy_source.sh "$top" "$tree"
git -C "$tree" init --quiet
git -C "$tree" add -A
git -C "$tree" -c user.name=check -c user.email=check@localhost \
  commit --quiet -m "The source tree as the check found it"
# In the C locale, with LANG unset: the folder's letters must not need
# another.
(cd "$tree" && env -u LANG -u LANGUAGE LC_ALL=C \
  bash packaging/make_packages.sh ${KARTOTEKA_TARGET:+"$KARTOTEKA_TARGET"})
mv "$tree"/build/packages/kartoteka[-_]* "$packages/"
(cd "$packages" && sha256sum --check --strict ./*.sha256)

run() { "${emulator[@]}" "$1" | cmp - "$work/nine-lines"; }
program=$(deb_program "$deb" "$work/deb")
run "$program"
if [ "$rpm_arch" != - ]; then
  mkdir "$work/rpm"
  rpm2cpio "$rpm_package" | (cd "$work/rpm" && cpio -id --quiet)
  run "$work/rpm/usr/bin/kartoteka"
fi
tar -xzf "$tarball" -C "$work"
run "$work/kartoteka-$version-Linux-$arch/bin/kartoteka"
echo "every package's program writes the nine lines"
# The tarball's is linked as a default build is there: a static PIE here,
# and on another target as the table says.
mode=static
[ -z "${KARTOTEKA_TARGET:-}" ] || mode=$(value KARTOTEKA_EXPECTED_LINK_MODE)
bash tests/link_mode.sh "$work/kartoteka-$version-Linux-$arch/bin/kartoteka" "$mode"
