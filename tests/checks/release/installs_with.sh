# The .deb of Release.Packages, as the variant says (dpkg), installed
# into a private root of its own, by dpkg --root: every file the package manager lists is there, the program writes
# the nine lines, and removed, the package leaves nothing behind but the
# package manager's own database, and nothing of kartoteka in that. Needs
# root.
begin_release_check
needs_root "dpkg installs into a root of its own"

case $1 in
dpkg)
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  : >"$root/var/lib/dpkg/status"
  # The root holds no C library package: this machine's serves the program
  # (piuparts installs it with what it depends on, see
  # tests/checks/debian/as_installed.sh).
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
*) fail "no package manager $1" ;;
esac
echo "installed by $1 into a root of its own, run, and removed without a trace"
