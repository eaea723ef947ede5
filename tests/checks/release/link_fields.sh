# The fields of the .deb (and of the RPM, where one is made) of
# Release.Packages that follow from how a distribution's package must link
# its program: against the shared C library, so that the program loads it,
# the .deb depends on libc6 of at least the newest glibc symbol version the
# program asks for and is built using nothing, and its copyright file is
# debian/copyright; the RPM requires that symbol version of libc.so.6, and
# its licence and copyright file name kartoteka's alone.
begin_release_check
program=$(deb_program "$deb" "$work/deb")
bash tests/link_mode.sh "$program" shared
needed=$(newest_glibc "$program")
depends=$(dpkg-deb --field "$deb" Depends)
if ! [[ $depends =~ (^|, )libc6\ \(\>=\ ([^\)]+)\)(,|$) ]] ||
  ! dpkg --compare-versions "${BASH_REMATCH[2]}" ge "$needed"; then
  fail "$deb asks for glibc $needed, and depends on '$depends'"
fi
# Beside it, only the GCC run-time's package, where the program loads it.
others=$(tr , '\n' <<<"$depends" | sed 's/^ *//' | grep -v '^libc6 ' || true)
expected=
readelf --dynamic "$program" | grep -q '(NEEDED).*\[libgcc_s[.]so[.]1\]' &&
  expected=libgcc-s1
[ "${others%% *}" = "$expected" ] ||
  fail "$deb depends on '$depends', where it loads $(readelf --dynamic "$program" | grep -o 'NEEDED.*' | tr '\n' ' ')"
built_using=$(dpkg-deb --field "$deb" Built-Using)
[ -z "$built_using" ] || fail "$deb is Built-Using '$built_using'"
cmp debian/copyright "$work/deb/usr/share/doc/kartoteka/copyright" ||
  fail "the copyright file of $deb is not debian/copyright"
echo "$deb: loads the C library, depends on '$depends'"

[ "$rpm_arch" != - ] || exit 0
[ "$(rpm -qp --qf '%{LICENSE}' "$rpm_package")" = MIT ] ||
  fail "the licence of $rpm_package is not MIT"
requires=$(rpm -qp --requires "$rpm_package" | { grep -v '^rpmlib(' || true; })
grep -qx "libc.so.6(GLIBC_$needed)\(([0-9]*bit)\)\?" <<<"$requires" ||
  fail "$rpm_package requires $requires"
rpm_extract "$rpm_package" "$work/rpm"
copyright=$(tr -s '\n ' '  ' <"$work/rpm/usr/share/doc/kartoteka/copyright")
[[ $copyright == *"with every library shared"*"no other project's code"* ]] ||
  fail "the copyright file of $rpm_package does not describe its program"
[[ $copyright != *Debian* ]] ||
  fail "the copyright file of $rpm_package speaks of Debian"
echo "$rpm_package: licence MIT, requires '${requires//$'\n'/, }'"
