#!/bin/sh
# The project's version is the one source of the others: the newest
# changelog entry and the manual page must carry it too. Exits 77 (skipped)
# where dpkg-parsechangelog (Debian's dpkg-dev) is not installed.
version=${1:?usage: versions_agree.sh VERSION CHANGELOG PAGE}
changelog=${2:?usage: versions_agree.sh VERSION CHANGELOG PAGE}
page=${3:?usage: versions_agree.sh VERSION CHANGELOG PAGE}
command -v dpkg-parsechangelog >/dev/null 2>&1 || {
  echo "dpkg-parsechangelog is not installed"
  exit 77
}
newest=$(dpkg-parsechangelog -l "$changelog" -S Version) || exit 1
[ "$newest" = "$version" ] || {
  echo "the project is $version, the newest changelog entry $newest"
  exit 1
}
grep -q "^\.TH .* \"kartoteka $version\" " "$page" || {
  echo "the manual page does not give kartoteka $version"
  exit 1
}
