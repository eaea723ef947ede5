#!/usr/bin/env bash
# Makes, in the build folder BUILD (of CONFIG, in a multi-config build),
# the source tarball and the installed tree, stripped: a tarball named for
# its Debian architecture, or for Windows and the web page a zip. Each has
# a .sha256 beside it, and depends on its files and SOURCE_DATE_EPOCH
# alone (the packager's, or the newest entry's of debian/changelog).
#   archives.sh BUILD [CONFIG]
set -euo pipefail
build=$(realpath "${1:?usage: archives.sh BUILD [CONFIG]}")
config=${2:-}
# What configure found, from the build folder's cache.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source=$(cached CMAKE_HOME_DIRECTORY)
name=kartoteka-$(cached CMAKE_PROJECT_VERSION)
arch=$(cached KARTOTEKA_ARCHITECTURE)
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
  # For the tools too: the strip of a Windows program dates its header.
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
    find . -mindepth 1 -maxdepth 1 \( -name '*.deb' -o -name '*.rpm' -o \
      -name '*.tar.gz' -o -name '*.sha256' \) -printf '%p\n'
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
case $arch in
windows-* | web) ;;
*)
  mv "$installed" "$tree/$name-Linux-$arch"
  pack "$name-Linux-$arch" "$binary_tarball"
  exit
  ;;
esac

# Members in a fixed order, dated in UTC (zip keeps local times), without
# Unix owners or times of their own.
zip=$build/$name-$arch.zip
folder=$tree/zip
mkdir "$folder"
docs=$installed/share/doc/kartoteka
# kartoteka's licence stands at the top of LICENSE.txt, where the copyright
# file, written for an install, names its own file; then what the program
# holds, then their licences' texts.
licences() {
  for file in "$@"; do
    cat "$file"
    echo
  done | sed 's/in the file LICENSE\./at the top of this file./'
}
# The licences of what a Windows program holds of the MinGW-w64 run-time
# and of libgcc, which ask to be passed on with it, copied from Debian's
# packages of them.
windows_licences() {
  local mingw=/usr/share/doc/mingw-w64-common/copyright
  local gcc=/usr/share/doc/gcc-mingw-w64-base/copyright
  echo "The parts of other projects that kartoteka.exe holds, and their licences,"
  echo "as Debian gives them in $mingw and $gcc:"
  echo
  awk -v RS= -v ORS='\n\n' '/\nLicense: (ZPL-2\.1|Lucent|David-Gay)\n/' "$mingw" |
    sed 's/^ //; s/^\.$//'
  echo "GCC's run-time library, libgcc, is under the GNU General Public License,"
  echo "version 3 or later (https://www.gnu.org/licenses/gpl-3.0.html), with the"
  echo "GCC Runtime Library Exception, version 3.1:"
  echo
  sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' "$gcc"
}
if [ "$arch" = web ]; then
  # wasi-libc's licences as Debian gives them, and the texts its copyright
  # file points to.
  licences "$docs/LICENSE" "$docs/copyright" /usr/share/doc/wasi-libc/copyright \
    /usr/share/common-licenses/{CC0-1.0,Apache-2.0} >"$folder/LICENSE.txt"
  sed "s/@VERSION@/${name#kartoteka-}/" "$source/packaging/web/index.html" >"$folder/index.html"
  cp "$source"/packaging/web/{page,wasi}.js "$installed/bin/kartoteka.wasm" "$folder/"
  members=(index.html page.js kartoteka.wasm wasi.js LICENSE.txt)
else
  cp "$installed/bin/kartoteka.exe" "$folder/"
  # Texts as Windows' own editors read them, with CR LF line ends.
  windows_licences >"$tree/windows-licences.txt"
  licences "$docs"/{LICENSE,copyright} "$tree/windows-licences.txt" | sed 's/$/\r/' \
    >"$folder/LICENSE.txt"
  processor="64-bit Windows (x86-64)"
  [ "$arch" = windows-x86_64 ] || processor="32-bit Windows (x86)"
  sed "s/@VERSION@/${name#kartoteka-}/; s/@PROCESSOR@/$processor/; s/\$/\r/" \
    "$source/packaging/README.windows.txt" >"$folder/README.txt"
  members=(kartoteka.exe LICENSE.txt README.txt)
fi
chmod 0644 "$folder"/*
[ "$arch" = web ] || chmod 0755 "$folder/kartoteka.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$folder"/*
(cd "$folder" && TZ=UTC0 zip -X -9 -q "$tree/packed.zip" "${members[@]}")
mv "$tree/packed.zip" "$zip"
(cd "$build" && sha256sum "${zip##*/}" >"$zip.sha256")
echo "archives.sh: made $zip"
