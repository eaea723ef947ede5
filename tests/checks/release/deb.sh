#!/usr/bin/env bash
# The .deb in PACKAGES: lintian finds nothing, pedantic and
# informational tags included; and it is labelled for its architecture
# and with the changelog's version. (Its Installed-Size is dpkg's own
# sum, which the project does not set.)
#   deb.sh PACKAGES
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
begin_release_check "${1:-}"
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] ||
  fail "$deb is not labelled $arch"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
  fail "$deb is not version $version"
echo "$deb: lintian-clean, $arch, $version"
