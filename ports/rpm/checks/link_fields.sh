# The fields of the RPM of Release.Packages that follow from how a
# distribution's package must link its program: against the shared C
# library, so that the program loads it; the RPM requires the newest
# glibc symbol version its program asks for of libc.so.6, and its licence
# and copyright file name kartoteka's alone.
begin_release_check
# shellcheck source=ports/rpm/package.sh
source ports/rpm/package.sh
rpm_of_release
program=$(package_program "$rpm_package" "$work/rpm")
bash tests/link_mode.sh "$program" shared
needed=$(newest_glibc "$program")
[ "$(rpm -qp --qf '%{LICENSE}' "$rpm_package")" = MIT ] ||
  fail "the licence of $rpm_package is not MIT"
requires=$(rpm -qp --requires "$rpm_package" | { grep -v '^rpmlib(' || true; })
grep -qx "libc.so.6(GLIBC_$needed)\(([0-9]*bit)\)\?" <<<"$requires" ||
  fail "$rpm_package requires $requires"
copyright=$(tr -s '\n ' '  ' <"$work/rpm/usr/share/doc/kartoteka/copyright")
[[ $copyright == *"with every library shared"*"no other project's code"* ]] ||
  fail "the copyright file of $rpm_package does not describe its program"
[[ $copyright != *Debian* ]] ||
  fail "the copyright file of $rpm_package speaks of Debian"
echo "$rpm_package: licence MIT, requires '${requires//$'\n'/, }'"
