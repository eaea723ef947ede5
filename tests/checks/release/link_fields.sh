# The fields of the .deb of Release.Packages that follow from how a
# distribution's package must link its program: against the shared C
# library, so that the program loads it, the .deb depends on libc6 of at
# least the newest glibc symbol version the program asks for and is built
# using nothing, and its copyright file is debian/copyright.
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

