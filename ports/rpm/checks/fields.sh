# The RPM of Release.Packages says of itself what the .deb does, as rpm's
# fields have it, and what the changelog does: rpmlint finds nothing but
# what rpmlint.toml here filters out; the summary, description,
# homepage, packager and version are the .deb's; the changelog is
# debian/changelog's entries, converted; LICENSE is marked as its licence;
# it is not relocatable; and it owns its own files and folders, and no
# folder of the system's.
begin_release_check
# shellcheck source=ports/rpm/package.sh
source ports/rpm/package.sh
rpm_of_release
rpmlint --config ports/rpm/rpmlint.toml "$rpm_package" 2>&1 | tee "$work/rpmlint"
grep -q ' 0 errors, 0 warnings' "$work/rpmlint" ||
  fail "rpmlint has errors or warnings for $rpm_package"
# Such as the spelling check, without its dictionary.
! grep 'unable to' "$work/rpmlint" || fail "rpmlint left a check out"

field_is() {
  [ "$(rpm -qp --qf "%{$1}" "$rpm_package")" = "$2" ] ||
    fail "the RPM's $1 is '$(rpm -qp --qf "%{$1}" "$rpm_package")', not '$2'"
}
description=$(dpkg-deb --field "$deb" Description)
synopsis=${description%%$'\n'*}
field_is Summary "${synopsis^}"
field_is Description "$(sed '1d; s/^ //; s/^\.$//' <<<"$description")"
field_is ARCH "$rpm_arch"
field_is Group Applications/Productivity
field_is PREFIXES '(none)'
field_is URL "$(dpkg-deb --field "$deb" Homepage)"
field_is Packager "$(dpkg-deb --field "$deb" Maintainer)"
field_is Version "$(dpkg-deb --field "$deb" Version)"
# The changelog's entries, newest first, as dpkg-parsechangelog reads
# them, apart from the conversion the spec runs: a heading of the date,
# the maintainer and VERSION-1, then the items, "- " where Debian has "  * ".
# field NAME: the field NAME of the entry $entry, 0 the newest.
field() { dpkg-parsechangelog -l debian/changelog --offset "$entry" --count 1 -S "$1"; }
entry=0
while entry_version=$(field Version) && [ -n "$entry_version" ]; do
  read -r weekday day month year _ <<<"$(field Date | tr -d ,)"
  echo "* $weekday $month $day $year $(field Maintainer) - $entry_version-1"
  field Changes | sed '1,3d; /^\.$/d; s/^  \* /- /; s/^    /  /'
  echo
  entry=$((entry + 1))
done >"$work/changelog"
rpm -qp --changelog "$rpm_package" | diff -u "$work/changelog" - ||
  fail "the RPM's changelog is not debian/changelog's"
[[ $(rpm -qpL "$rpm_package") == */LICENSE ]] ||
  fail "the RPM marks '$(rpm -qpL "$rpm_package")' as its licence, not LICENSE"
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm_package" |
  sed "s|/kartoteka-$version|/kartoteka-VERSION|" |
  sort -k 2 >"$work/files"
diff -u - "$work/files" <<'FILES' || fail "the RPM holds other files than these"
-rwxr-xr-x /usr/bin/kartoteka
drwxr-xr-x /usr/share/doc/kartoteka
-rw-r--r-- /usr/share/doc/kartoteka/changelog
-rw-r--r-- /usr/share/doc/kartoteka/copyright
drwxr-xr-x /usr/share/licenses/kartoteka-VERSION
-rw-r--r-- /usr/share/licenses/kartoteka-VERSION/LICENSE
-rw-r--r-- /usr/share/man/man1/kartoteka.1.gz
FILES
echo "$rpm_package: the .deb's fields, the changelog, its licence and its own files"
