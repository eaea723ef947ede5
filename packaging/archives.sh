#!/usr/bin/env bash
# Makes, in the build folder BUILD (of CONFIG, in a multi-config build),
# the source tarball and the installed tree, stripped: a tarball named for
# its Debian architecture, or what the script of the build's port makes of
# it (KARTOTEKA_ARCHIVE in the build's cache), which this sources. Each has
# a .sha256 beside it, and depends on its files and SOURCE_DATE_EPOCH
# alone (the packager's, or the newest entry's of debian/changelog).
#   archives.sh BUILD [CONFIG]
set -euo pipefail
build=$(realpath "${1:?usage: archives.sh BUILD [CONFIG]}")
config=${2:-}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../tests/checks/helpers/lib.sh"
source=$(build_value "$build" CMAKE_HOME_DIRECTORY)
name=kartoteka-$(build_value "$build" CMAKE_PROJECT_VERSION)
arch=$(build_value "$build" KARTOTEKA_ARCHITECTURE)
if [ -z "$source" ] || [ -z "$arch" ]; then
  echo "archives.sh: $build is not a configured build folder of kartoteka" >&2
  exit 1
fi
export LC_ALL=C
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  command -v dpkg-parsechangelog >/dev/null || {
    echo "archives.sh: the archives take their date from debian/changelog," \
      "read by dpkg-parsechangelog (Debian's dpkg-dev): install it, or set" \
      "SOURCE_DATE_EPOCH" >&2
    exit 1
  }
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
  # For the tools too: a strip may date what it writes.
  export SOURCE_DATE_EPOCH
fi
source_tarball=$build/$name.tar.gz
binary_tarball=$build/$name-Linux-$arch.tar.gz
# Nothing of an earlier run is left to pass for this one's.
rm -f "$build/$name".* "$build/$name"-*.{tar.gz,zip}{,.sha256}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Packs the folder FOLDER of the tree as the tarball TARBALL, with its
# checksum beside it.
pack() {
  local folder=$1 tarball=$2
  tar -C "$tree" --sort=name --format=gnu --owner=root:0 --group=root:0 \
    --mtime="@$SOURCE_DATE_EPOCH" --mode=a+rX,u+w,go-w \
    -cf - "$folder" | gzip -9n >"$tree/packed"
  mv "$tree/packed" "$tarball"
  (cd "$(dirname "$tarball")" && sha256sum "${tarball##*/}" >"$tarball.sha256")
  echo "archives.sh: made $tarball"
}

mkdir "$tree/$name"
# From a checkout, the commit checked out; elsewhere, the tree.
if [ -e "$source/.git" ]; then
  changed=$(git -C "$source" status --porcelain 2>&1) || {
    echo "archives.sh: $source is a git checkout that git does not read," \
      "so its source tarball is not made: $changed" >&2
    exit 1
  }
  if [ -n "$changed" ]; then
    echo "archives.sh: warning: the source tarball holds the commit checked" \
      "out, without these changes and new files:"
    echo "$changed"
  fi
  git -C "$source" archive --format=tar HEAD | tar -x -C "$tree/$name"
else
  # Build folders, what .gitignore names (what builds and dpkg-buildpackage
  # leave in the tree), and the packages a build left at the top.
  left_out=$(cd "$source" && {
    find . -mindepth 2 -name CMakeCache.txt -printf '%h\n'
    sed -n 's|^/\([^#]*[^/]\)/\{0,1\}$|\1|p' .gitignore | while read -r pattern; do
      # shellcheck disable=SC2086 # the pattern is a glob
      for path in $pattern; do
        [ ! -e "$path" ] || echo "./$path"
      done
    done
    find . -mindepth 1 -maxdepth 1 -name 'kartoteka[-_]*.*' -printf '%p\n'
  } | sort -u)
  excluded=() named=()
  while read -r path; do
    [ -z "$path" ] || excluded+=(--exclude="$path") named+=("${path#./}")
  done <<<"$left_out"
  if [ "${#named[@]}" -ne 0 ]; then
    echo "archives.sh: the source tarball leaves out what builds and" \
      "packaging made: ${named[*]}"
  fi
  tar -C "$source" "${excluded[@]}" -cf - . | tar -x -C "$tree/$name"
  # A read-only tree's copy, which must go when this ends.
  chmod -R u+w "$tree/$name"
fi
pack "$name" "$source_tarball"

installed=$tree/installed
cmake --install "$build" ${config:+--config "$config"} --strip \
  --prefix "$installed" >/dev/null
archive=$(build_value "$build" KARTOTEKA_ARCHIVE)
if [ -z "$archive" ]; then
  mv "$installed" "$tree/$name-Linux-$arch"
  pack "$name-Linux-$arch" "$binary_tarball"
  exit
fi

# What a port's script has, beside $installed, the installed tree, and
# $tree, a folder of its own:

# The texts FILE... one after the other, a blank line after each, with
# kartoteka's licence at the top, where the copyright file, written for
# an install, names its own file.
licences() {
  for file in "$@"; do
    cat "$file"
    echo
  done | sed 's/in the file LICENSE\./at the top of this file./'
}

# Zips the MEMBERs of the folder FOLDER, in that order, as
# BUILD/NAME-ARCH.zip, with its checksum beside it: dated in UTC (zip
# keeps local times), without Unix owners or times of their own.
#   pack_zip FOLDER MEMBER...
pack_zip() {
  local folder=$1 zip=$build/$name-$arch.zip
  shift
  touch -d "@$SOURCE_DATE_EPOCH" "$folder"/*
  (cd "$folder" && TZ=UTC0 zip -X -9 -q "$tree/packed.zip" "$@")
  mv "$tree/packed.zip" "$zip"
  (cd "$build" && sha256sum "${zip##*/}" >"$zip.sha256")
  echo "archives.sh: made $zip"
}

# shellcheck disable=SC1090 # the port's, named in the cache
source "$archive"
