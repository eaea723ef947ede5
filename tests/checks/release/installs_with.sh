# The .deb or the RPM of Release.Packages, as the variant says (dpkg or
# rpm), installed into a private root of its own, by dpkg --root or rpm
# --root: every file the package manager lists is there, the program writes
# the nine lines, and removed, the package leaves nothing behind but the
# package manager's own database, and nothing of kartoteka in that. Needs
# root.
begin_release_check
needs_root "dpkg and rpm install into a root of their own"

# Every path read from standard input, as the package manager TOOL lists
# the package's files, is there under ROOT.
all_installed() {
  local root=$1 tool=$2 path
  while read -r path; do
    [ -e "$root$path" ] || fail "$tool lists $path, which is not installed"
  done
}

case $1 in
dpkg)
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  : >"$root/var/lib/dpkg/status"
  # The root holds no C library package: this machine's serves the program
  # (piuparts installs it with what it depends on, see installed.sh).
  dpkg --root="$root" --log=/dev/null --force-depends --install "$deb"
  dpkg --root="$root" --listfiles kartoteka | all_installed "$root" dpkg
  "$root/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  dpkg --root="$root" --log=/dev/null --purge kartoteka
  if dpkg --root="$root" --status kartoteka >/dev/null 2>&1; then
    fail "kartoteka is still known to dpkg after the purge"
  fi
  # dpkg's own database is all that may stay, and nothing of kartoteka in it.
  left=$(cd "$root" && find . -mindepth 1 -not -path ./var -not -path ./var/lib \
    -not -path './var/lib/dpkg*' && find var/lib/dpkg -name 'kartoteka*')
  [ -z "$left" ] || fail "left behind after the purge: $left"
  ;;
rpm)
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
  ;;
*) fail "no package manager $1" ;;
esac
echo "installed by $1 into a root of its own, run, and removed without a trace"
