#!/usr/bin/env bash
# A packager's SOURCE_DATE_EPOCH, a day after the release's, dates every
# member of every package, and the RPM's build: the packages are made again
# with it, without their tests, in a clone of the tree the packages of
# PACKAGES were made from.
#   source_date_epoch.sh PACKAGES
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
begin_release_check "${1:-}"
later=$((epoch + 86400))
git clone --quiet "$tree" "$work/kartoteka"
(cd "$work/kartoteka" && SOURCE_DATE_EPOCH=$later DEB_BUILD_OPTIONS=nocheck \
  bash packaging/make_packages.sh) >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the packages could not be made with SOURCE_DATE_EPOCH"; }
bash tests/checks/release/members.sh "$work/kartoteka/build/packages" "$later"
