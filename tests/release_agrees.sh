#!/usr/bin/env bash
# The newest changelog entry is the release: the project's version, and
# the RPM's in packaging/kartoteka.spec, must be its version, and the
# manual page's date its date. Exits 77 (skipped) where
# dpkg-parsechangelog (Debian's dpkg-dev) is not installed.
set -euo pipefail
usage="usage: release_agrees.sh VERSION CHANGELOG PAGE RPM_SPEC"
version=${1:?$usage}
changelog=${2:?$usage}
page=${3:?$usage}
rpm_spec=${4:?$usage}
command -v dpkg-parsechangelog >/dev/null 2>&1 || {
  echo "dpkg-parsechangelog is not installed"
  exit 77
}
newest=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$newest" = "$version" ] || {
  echo "the project is $version, the newest changelog entry $newest"
  exit 1
}
specified=$(sed -n 's/^Version: *//p' "$rpm_spec")
[ "$specified" = "$version" ] || {
  echo "the project is $version, the RPM spec $specified"
  exit 1
}
stamp=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
released=$(date -u -d "@$stamp" +%Y-%m-%d)
dated=$(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$page")
[ "$dated" = "$released" ] || {
  echo "the manual page is dated '$dated', the newest changelog entry $released"
  exit 1
}
