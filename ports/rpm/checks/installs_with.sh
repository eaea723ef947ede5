# The RPM of Release.Packages installed into a private root of its own, by
# rpm --root: every file rpm lists is there, the program writes the nine
# lines, and erased, the package leaves nothing behind but rpm's own
# database. Needs root.
begin_release_check
needs_root "rpm installs into a root of its own"
# shellcheck source=ports/rpm/package.sh
source ports/rpm/package.sh
rpm_of_release
# A root that holds only the folders a system has and the package
# leaves to it.
root=$work/rpm-root
rpm=(rpm --root "$root" --dbpath /var/lib/rpm)
mkdir -p "$root"/usr/{bin,share/doc,share/licenses,share/man/man1}
"${rpm[@]}" --initdb
# What is in the root, rpm's database aside.
tree=(find . -path ./var/lib/rpm -prune -o -print)
(cd "$root" && "${tree[@]}" | sort) >"$work/before"
"${rpm[@]}" -i --nodeps "$rpm_package"
"${rpm[@]}" -q --list kartoteka | all_installed "$root" rpm
"$root/usr/bin/kartoteka" | cmp - "$work/nine-lines"
"${rpm[@]}" -e kartoteka
if "${rpm[@]}" -q kartoteka >/dev/null; then
  fail "kartoteka is still known to rpm after the erase"
fi
(cd "$root" && "${tree[@]}" | sort) | diff -u "$work/before" - ||
  fail "the erase left the files above"
echo "installed by rpm into a root of its own, run, and removed without a trace"
