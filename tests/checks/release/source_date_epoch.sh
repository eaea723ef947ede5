# A packager's SOURCE_DATE_EPOCH, a day after the release's, dates every
# member of every package, and the build of each port's: the packages are made again
# with it, without their tests, in a clone of the tree the packages of
# Release.Packages were made from, and read as Release.Members reads those.
begin_release_check
later=$((epoch + 86400))
git clone --quiet "$tree" "$work/kartoteka"
(cd "$work/kartoteka" && SOURCE_DATE_EPOCH=$later DEB_BUILD_OPTIONS=nocheck \
  bash packaging/make_packages.sh) >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the packages could not be made with SOURCE_DATE_EPOCH"; }
(
  # shellcheck disable=SC2034 # read by the release check
  packages=$work/kartoteka/build/packages
  # shellcheck source=tests/checks/release/members.sh
  source tests/checks/release/members.sh "$later"
)
