# Makes every package into its own folder (or $packages, for another target:
# see cross/packages.sh), from a copy of the source tree as it is (committed
# in a checkout of its own, so that the source tarball is git's, in a folder
# with letters outside ASCII, in the C locale), with make_packages.sh, as
# packagers do, the tests run: the .deb, the source tarball, the tarball of
# the installed tree, and each port's package. Their checksums hold, each one's program
# writes the nine lines (through the target's emulator, for
# KARTOTEKA_TARGET; see begin_release_check), and the tarball's is linked as
# a default build is (or as a port links it), its copyright file naming
# what it holds. The other release checks read what it made.
begin_release_check
committed_copy "$top" "$tree" check
# In the C locale, with LANG unset: the folder's letters must not need
# another.
(cd "$tree" && env -u LANG -u LANGUAGE LC_ALL=C \
  bash packaging/make_packages.sh ${KARTOTEKA_TARGET:+"$KARTOTEKA_TARGET"}) 2>&1 |
  tee "$work/make.log"
mv "$tree"/build/packages/kartoteka[-_]* "$packages/"
# Every test ran, none skipped: in the .deb's and the tarball's builds, and
# in each port package's that runs them; for a target, in one of them.
port_packages >"$work/port-packages"
ran=$(grep -cE '^[0-9]+% tests passed, 0 tests failed out of [1-9]' "$work/make.log" || true)
runs=2
[ -z "${KARTOTEKA_TARGET:-}" ] || runs=1
while read -r declared _; do
  ! port_package "$declared" package_runs_tests "${KARTOTEKA_TARGET:-}" || runs=$((runs + 1))
done <"$work/port-packages"
[ "$ran" -eq "$runs" ] || fail "tests ran in $ran of the packages' builds, not in $runs"
skipped=$(skipped_in "$work/make.log")
[ -z "$skipped" ] || fail "the packages' builds skipped tests: $skipped"
(cd "$packages" && sha256sum --check --strict ./*.sha256)

run() { "${emulator[@]}" "$1" | cmp - "$work/nine-lines"; }
program=$(deb_program "$deb" "$work/deb")
run "$program"
while read -r declared package; do
  run "$(port_package "$declared" package_program "$package" "$work/${package##*/}.d")"
done <"$work/port-packages"
tar -xzf "$tarball" -C "$work"
installed=$work/kartoteka-$version-Linux-$arch
run "$installed/bin/kartoteka"
echo "every package's program writes the nine lines"
# Where ports/musl serves the architecture, the tarball is as that port's check says.
! grep -qx "musl-dev${KARTOTEKA_TARGET:+:$arch}" ports/musl/packages 2>/dev/null || { bash ports/musl/checks/helpers/archive.sh "$installed"; exit; }
# Elsewhere, it is linked as a default build is there: here (amd64), a
# static PIE with packed relocations, and on another target as the table
# says.
mode=static-packed
[ -z "${KARTOTEKA_TARGET:-}" ] || mode=$(table_value . "$arch" KARTOTEKA_EXPECTED_LINK_MODE)
bash tests/link_mode.sh "$installed/bin/kartoteka" "$mode"
# Its copyright file names what it holds of other projects: a static
# program, parts of the C library and libgcc; libgcc alone otherwise.
copyright=$(tr -s '\n ' '  ' <"$installed/share/doc/kartoteka/copyright")
held=("libgcc")
case $mode in
static*) held+=("as a static program" "the GNU C Library") ;;
*) held+=("with the C library shared and libgcc linked in") ;;
esac
for text in "${held[@]}"; do
  [[ $copyright == *"$text"* ]] || fail "the tarball's copyright file does not say '$text'"
done
[[ $mode == static* || $copyright != *"GNU C Library"* ]] ||
  fail "the tarball's copyright file names the C library, which its program loads"
