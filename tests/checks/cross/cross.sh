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
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs "$(table_value "$source" "$target" CMAKE_CXX_COMPILER)"
rpm_arch=$(table_value "$source" "$target" KARTOTEKA_RPM_ARCHITECTURE)
export KARTOTEKA_TARGET=$target
release=$source/tests/checks/release
bash "$release/packages.sh" "$work"
bash "$release/deb.sh" "$work"
bash "$release/fields.sh" "$work"
[ "$rpm_arch" = - ] || bash "$release/rpm_fields.sh" "$work"
# A plain build of the program alone with the target's preset, with no
# packager's flags: linked as the table says, with the hardening the
# project's own flags give, RELRO (see tests/link_mode.sh), and writing the
# nine lines under the emulator.
env -u CXXFLAGS -u LDFLAGS -u CPPFLAGS cmake -S "$source" --preset "$target" \
  -B "$work/plain" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/plain" --target kartoteka --parallel >/dev/null
bash "$source/tests/link_mode.sh" "$work/plain/kartoteka" \
  "$(table_value "$source" "$target" KARTOTEKA_EXPECTED_LINK_MODE)"
read -ra emulator <<<"$(table_value "$source" "$target" CMAKE_CROSSCOMPILING_EMULATOR)"
bash "$source/tests/nine_lines.sh" "$source/README.md" lf "${emulator[@]}" "$work/plain/kartoteka"
