#!/usr/bin/env bash
# The fields of the .deb (and of the RPM, where one is made) in PACKAGES
# that follow from how its program is linked, read from the program
# itself: Depends nothing for a static program and, for one that loads the
# C library, libc6 of at least the newest glibc symbol version it asks
# for; Built-Using the glibc source of the C library's development package
# for a static program, nothing otherwise; the copyright file and the
# RPM's licence the parts of other projects it holds; the RPM's
# requirements likewise.
#   fields.sh PACKAGES
# shellcheck source=packaging/checks/common.sh
source "$(dirname "$0")/common.sh"
program=$(deb_program "$deb" "$work/deb")
mode=$(link_mode_of "$program")
depends=$(dpkg-deb --field "$deb" Depends)
built_using=$(dpkg-deb --field "$deb" Built-Using)
copyright=$(tr -s '\n ' '  ' <"$work/deb/usr/share/doc/kartoteka/copyright")

# The glibc source of the C library's development package: its own, or,
# for a cross C library built from another source, the one it was built
# using.
glibc_source=$(dpkg-query --show --showformat='${source:Package} ${source:Version} ${Built-Using}' "$libc_dev" |
  sed -n 's/^glibc \([^ ]*\) .*/\1/p; s/^[^g].*glibc (= \([^)]*\)).*/\1/p')
case $mode in
static)
  [ -z "$depends" ] || fail "$deb, a static program, depends on '$depends'"
  [ "$built_using" = "glibc (= $glibc_source)" ] ||
    fail "$deb, a static program, is Built-Using '$built_using'," \
      "not glibc (= $glibc_source)"
  licence="MIT AND LGPL-2.1-or-later AND GPL-3.0-or-later WITH GCC-exception-3.1"
  ;;
runtime)
  needed=$(newest_glibc "$program")
  if ! [[ $depends =~ ^libc6\ \(\>=\ ([^\)]+)\)$ ]] ||
    ! dpkg --compare-versions "${BASH_REMATCH[1]}" ge "$needed"; then
    fail "$deb asks for glibc $needed, and depends on '$depends'"
  fi
  [ -z "$built_using" ] || fail "$deb, linked as $mode, is Built-Using '$built_using'"
  licence="MIT AND GPL-3.0-or-later WITH GCC-exception-3.1"
  ;;
esac
[[ $licence != *LGPL* ]] || [[ $copyright == *"GNU C Library"*LGPL-2.1* ]] ||
  fail "the copyright file of $deb does not name the C library's licence"
[[ $copyright == *libgcc*"GCC Runtime Library Exception"* ]] ||
  fail "the copyright file of $deb does not name the GCC run-time's licence"
[[ $licence == *LGPL* ]] || [[ $copyright != *"GNU C Library"* ]] ||
  fail "the copyright file of $deb names the C library, which it does not hold"
echo "$deb, linked as $mode: depends on '$depends', Built-Using '$built_using'"

[ "$rpm_arch" != - ] || exit 0
[ "$(rpm -qp --qf '%{LICENSE}' "$rpm_package")" = "$licence" ] ||
  fail "the licence of $rpm_package is not '$licence'"
requires=$(rpm -qp --requires "$rpm_package" | { grep -v '^rpmlib(' || true; })
if [ "$mode" = static ]; then
  [ -z "$requires" ] || fail "$rpm_package, a static program, requires $requires"
else
  grep -qx "libc.so.6(GLIBC_$(newest_glibc "$program"))\(([0-9]*bit)\)\?" \
    <<<"$requires" || fail "$rpm_package, linked as $mode, requires $requires"
fi
echo "$rpm_package: licence '$licence', requires '${requires//$'\n'/, }'"
