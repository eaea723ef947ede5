#!/usr/bin/env bash
# Makes the package PACKAGE, a .deb or a .tar.gz, again in place, in a form
# that depends on its files and SOURCE_DATE_EPOCH alone: members sorted by
# name, owned by root:root (0/0), dated SOURCE_DATE_EPOCH, folders and
# programs 0755, every other file 0644. The file system it was made on, who
# made it and under which umask leave no trace in it. A .deb gets the
# Built-Using field BUILT_USING, when one is given.
set -euo pipefail
package=${1:?usage: repack.sh PACKAGE [BUILT_USING]}
built_using=${2:-}
: "${SOURCE_DATE_EPOCH:?repack.sh: SOURCE_DATE_EPOCH is not set}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
export LC_ALL=C

# Only the owner writes; everyone may run what the owner may.
normalise() {
  chmod -R u=rwX,go=rX "$1"
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

case $package in
*.deb)
  dpkg-deb --raw-extract "$package" "$tree/deb"
  # Measured as dpkg-gencontrol does: a file by its size in KiB, rounded
  # up, anything else as 1 KiB. CPack adds up the folders' sizes too, which
  # differ between file systems.
  size=$(cd "$tree/deb" && find . -mindepth 1 -path ./DEBIAN -prune -o \
    -printf '%y %s\n' |
    awk '{ n += $1 == "f" || $1 == "l" ? int(($2 + 1023) / 1024) : 1 }
         END { print n }')
  sed -i "s/^Installed-Size: .*/Installed-Size: $size/" \
    "$tree/deb/DEBIAN/control"
  if [ -n "$built_using" ]; then
    sed -i "/^Description:/i Built-Using: $built_using" \
      "$tree/deb/DEBIAN/control"
  fi
  normalise "$tree/deb"
  # dpkg-deb sorts the members, and takes their times and those of the ar
  # archive from SOURCE_DATE_EPOCH.
  dpkg-deb --root-owner-group -Zgzip --build "$tree/deb" "$package" >/dev/null
  ;;
*.tar.gz)
  mkdir "$tree/tar"
  tar --no-same-owner -xzf "$package" -C "$tree/tar"
  normalise "$tree/tar"
  (
    cd "$tree/tar"
    find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort |
      tar --sort=name --format=gnu --owner=root:0 --group=root:0 \
        --files-from=- -cf - | gzip -9n
  ) >"$tree/repacked"
  cat "$tree/repacked" >"$package"
  ;;
*)
  echo "repack.sh: $package is neither a .deb nor a .tar.gz" >&2
  exit 1
  ;;
esac
