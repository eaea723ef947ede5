# Every member of every package of Release.Packages (or of $packages) is
# owned by root, 0/0, has mode 0755 (folders and the program) or 0644, and
# is dated with the time given first, the date of the newest changelog entry
# when none is: the members of both tarballs and of the .deb's data and
# control archives, the .deb's own ar members, and the files and build
# time of each package a port makes (see port_packages).
begin_release_check
epoch=${1:-$epoch}
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
# tar's long listing, with the options given, of every archive.
list_members() {
  tar -tv --full-time "$@" -zf "$tarball"
  tar -tv --full-time "$@" -zf "$source_tarball"
  dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time "$@"
  dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time "$@"
}
# Into files first, so that a listing that fails stops the check.
list_members >"$work/members"
list_members --numeric-owner >"$work/numeric"
grep -Ev "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) root/root +[0-9]+ $stamp " \
  "$work/members" && fail "a member is not as above"
grep -Ev '^[^ ]+ 0/0 ' "$work/numeric" && fail "a member is not 0/0"
ar tv "$deb" >"$work/ar-members"
grep -v "^rw-r--r-- 0/0 .* $(date -u -d "@$epoch" '+%b %e %H:%M %Y') " \
  "$work/ar-members" && fail "an ar member of $deb is not as above"
: >"$work/port-owners"
port_packages >"$work/port-packages"
while read -r declared package; do
  port_package "$declared" package_times "$package" >"$work/times"
  grep -vx "$epoch" "$work/times" && fail "$package has a time other than $epoch"
  port_package "$declared" package_owners "$package" | tee -a "$work/port-owners" |
    grep -Ev '^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) root:root$' &&
    fail "a file of $package is not as above"
done <"$work/port-packages"
echo "all $(wc -l <"$work/members") members and the $(wc -l <"$work/port-owners") files" \
  "of $(wc -l <"$work/port-packages") ports' packages: root:root, 0755 or 0644, dated $stamp"
