#!/usr/bin/env bash
# The .deb in PACKAGES: lintian finds nothing, pedantic and
# informational tags included, but what its override explains; it is
# labelled for its architecture and with the changelog's version; and its
# Installed-Size is what its files take, from its data's listing: at least
# the sum of their sizes in KiB, and at most one KiB more for each entry.
#   deb.sh PACKAGES
# shellcheck source=packaging/checks/common.sh
source "$(dirname "$0")/common.sh"
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] ||
  fail "$deb is not labelled $arch"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
  fail "$deb is not version $version"
dpkg-deb --fsys-tarfile "$deb" | tar -tv >"$work/listing"
read -r bytes entries < <(awk '{ n++; s += $3 } END { print s, n }' "$work/listing")
size=$(dpkg-deb --field "$deb" Installed-Size)
least=$(((bytes + 1023) / 1024))
if [ "$size" -lt "$least" ] || [ "$size" -gt $((least + entries)) ]; then
  fail "$deb says Installed-Size $size; its $entries entries hold $bytes bytes"
fi
echo "$deb: lintian-clean, $arch, $version, Installed-Size $size"
