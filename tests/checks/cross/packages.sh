# Makes every package of the source for the Debian architecture of the
# variant, a target of cmake/DebianTargets.cmake, into its own folder with
# release/packages.sh (dpkg-buildpackage -a, the archives of a default
# build for the target and each port's package, the tests run under the
# emulator), then checks them as the release checks check this machine's,
# and as each port's checks that its package.sh names do.
# Then a plain build of the program alone with the target's preset, with
# no packager's flags: linked as the table says, with the hardening the
# project's own flags give, RELRO (see tests/link_mode.sh), and writing
# the nine lines under the emulator. Skipped where the target's compiler is
# not installed.
target=$1
needs "$(table_value "$source" "$target" CMAKE_CXX_COMPILER)"
export KARTOTEKA_TARGET=$target
# shellcheck disable=SC2034 # read by the release checks
packages=$work
checks=("$source"/tests/checks/release/{packages,debian_package,link_fields}.sh)
for declared in "$source"/ports/*/package.sh; do
  [ -e "$declared" ] || continue
  [ -z "$(port_package "$declared" package_files "$target" -)" ] ||
    mapfile -t -O "${#checks[@]}" checks < <(port_package "$declared" package_checks)
done
for check in "${checks[@]}"; do
  # shellcheck disable=SC1090 # a release check, on this target's packages
  (source "$check")
done
env -u CXXFLAGS -u LDFLAGS -u CPPFLAGS cmake -S "$source" --preset "$target" \
  -B "$work/plain" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/plain" --target kartoteka --parallel >/dev/null
bash "$source/tests/link_mode.sh" "$work/plain/kartoteka" \
  "$(table_value "$source" "$target" KARTOTEKA_EXPECTED_LINK_MODE)"
read -ra emulator <<<"$(table_value "$source" "$target" CMAKE_CROSSCOMPILING_EMULATOR)"
bash "$source/tests/nine_lines.sh" "$source/README.md" lf "${emulator[@]}" "$work/plain/kartoteka"
