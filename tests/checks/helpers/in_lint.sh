#!/usr/bin/env bash
# Run inside a clean root of a Debian release with its lintian installed
# (see buildd.sh), in /build, which holds what a build of kartoteka
# VERSION made in a root of that release: lintian must find nothing on
# the source package, the .changes and the .debs it names, pedantic and
# informational tags included. As nobody, with no network.
#   in_lint.sh VERSION
set -euo pipefail
version=${1:?usage: in_lint.sh VERSION}
cd /build
suppressed=()
# Debian 12's lintian does not know the Standards-Version of Debian 13.
[ "$(cut -d . -f 1 /etc/debian_version)" != 12 ] ||
  suppressed=(--suppress-tags newer-standards-version)
chmod -R a+rX /build
unshare --net setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i HOME=/nonexistent PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  "${suppressed[@]}" "kartoteka_$version.dsc" kartoteka_"${version}"_*.changes
