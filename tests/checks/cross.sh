#!/usr/bin/env bash
# Makes every package of SOURCE for TARGET, a Debian architecture of
# cmake/DebianTargets.cmake, into WORK with the release checks'
# packages.sh (dpkg-buildpackage -a, rpmbuild --target and the archives of
# a default build for the target, the tests run under the emulator), then
# checks them as the release checks check this machine's. Exits 77
# (skipped) where the target's compiler is not installed.
set -euo pipefail
usage="usage: cross.sh SOURCE TARGET WORK"
source=${1:?$usage}
target=${2:?$usage}
work=${3:?$usage}
value() {
  cmake -D "KARTOTEKA_DEBIAN_ARCH=$target" -D "NAME=$1" \
    -P "$source/packaging/toolchain_value.cmake"
}
compiler=$(value CMAKE_CXX_COMPILER)
command -v "$compiler" >/dev/null || {
  echo "$compiler, $target's compiler, is not installed"
  exit 77
}
rpm_arch=$(value KARTOTEKA_RPM_ARCHITECTURE)
export KARTOTEKA_TARGET=$target
checks=$source/packaging/checks
bash "$checks/packages.sh" "$work"
bash "$checks/deb.sh" "$work"
bash "$checks/fields.sh" "$work"
[ "$rpm_arch" = - ] || bash "$checks/rpm_fields.sh" "$work"
