#!/usr/bin/env bash
# Run inside a clean root of a Debian release with its lintian and blhc
# installed (see buildd.sh), in /build, which holds what a build of
# kartoteka VERSION for ARCH made in a root of that release: lintian must
# find nothing on the source package, the .changes and the .debs it names,
# pedantic and informational tags included, and blhc nothing in the build
# log, every hardening flag checked for. As nobody, with no network.
#   in_lint.sh VERSION ARCH
set -euo pipefail
version=${1:?usage: in_lint.sh VERSION ARCH}
arch=${2:?usage: in_lint.sh VERSION ARCH}
cd /build
# The source follows unstable, whose lintian knows its Standards-Version
# and the tags that debian/source/lintian-overrides overrides there. An
# older release's lintian knows neither: it takes the overrides, which it
# does not need, for unknown tags, all alike.
older=()
tags=newer-standards-version,alien-tag,duplicate-override-context
[[ $(cat /etc/debian_version) == */sid ]] || older=(--no-override --suppress-tags "$tags")
chmod -R a+rX /build
as_nobody() {
  unshare --net setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME=/nonexistent PATH=/usr/bin:/bin LC_ALL=C.UTF-8 "$@"
}
as_nobody lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  "${older[@]}" "kartoteka_$version.dsc" kartoteka_"${version}"_*.changes
# Debian's GCC makes PIEs by default, with no flag on the command line.
as_nobody blhc --all --debian --arch="$arch" build.log
