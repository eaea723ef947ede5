#!/usr/bin/env bash
# The release checks, run by CI from the project root after the default
# build in build/:
#
#   packages      makes the .deb and the tarball in build/, runs lintian
#                 and the packaged program, and verifies the checksums;
#   reproducible  builds and packages twice, from clones in two folders,
#                 at two times and under two umasks, and compares the bytes;
#   source        makes the source tarball, compares it with the files git
#                 tracks, and runs the README's commands from it offline;
#   dpkg          installs the .deb into a private root, runs it there, and
#                 purges it, leaving nothing behind;
#   cross         after the workflows of the other architectures: each
#                 one's .deb is named and labelled for it, lintian-clean,
#                 depends on what its link mode needs, and its program,
#                 run through the emulator, writes the nine lines.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_packages: $*" >&2
  exit 1
}

# The nine lines, from the program as built.
build/kartoteka >"$work/nine-lines"

version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
arch=$(dpkg --print-architecture)
deb=build/kartoteka_${version}_${arch}.deb
tarball=build/kartoteka-${version}-Linux.tar.gz
source_tarball=build/kartoteka-${version}.tar.gz

# The Depends of DEB must follow how PROGRAM is linked: nothing for a
# static PIE, the C library alone for a program that loads libc.
check_depends() {
  local deb=$1 program=$2 depends
  depends=$(dpkg-deb --field "$deb" Depends)
  if readelf --program-headers "$program" | grep -q INTERP; then
    [[ $depends =~ ^libc6\ \(\>=\ [0-9]+\.[0-9]+\)$ ]] ||
      fail "$deb, linked with libc shared, depends on '$depends'"
  else
    [ -z "$depends" ] || fail "$deb, a static program, depends on '$depends'"
  fi
  echo "$deb depends on '$depends'"
}

check_packages() {
  (cd build && cpack -G "DEB;TGZ")
  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
    fail "$deb is not version $version"
  (cd build && sha256sum --check --strict "${deb#build/}.sha256" \
    "${tarball#build/}.sha256")
  lintian --fail-on error,warning --display-info "$deb"
  dpkg-deb --extract "$deb" "$work/deb"
  "$work/deb/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  check_depends "$deb" "$work/deb/usr/bin/kartoteka"
  mkdir "$work/tgz"
  tar -xzf "$tarball" -C "$work/tgz"
  "$work/tgz/kartoteka-${version}-Linux/bin/kartoteka" |
    cmp - "$work/nine-lines"
}

check_reproducible() {
  local n folder
  for n in 1 2; do
    # Two paths of different lengths; the second build a second later and
    # under a umask that lets the group write.
    folder=$work/twice/$n/$(printf 'folder%.0s' $(seq "$n"))
    git clone --quiet "$top" "$folder"
    (
      umask "$([ "$n" = 1 ] && echo 022 || echo 002)"
      cd "$folder"
      cmake -B build -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
      cmake --build build >/dev/null
      cd build
      cpack -G "DEB;TGZ" >/dev/null
      cpack --config CPackSourceConfig.cmake >/dev/null
    )
    sleep 1
  done
  local file
  for file in kartoteka "${deb#build/}" "${tarball#build/}" \
    "${source_tarball#build/}"; do
    cmp "$work/twice/1/folder/build/$file" \
      "$work/twice/2/folderfolder/build/$file" ||
      fail "$file differs between the two builds"
    echo "identical: $file"
  done
}

check_source() {
  (cd build && cpack --config CPackSourceConfig.cmake)
  (cd build && sha256sum --check --strict "${source_tarball#build/}.sha256")
  local top_folder=kartoteka-${version}/
  tar -tzf "$source_tarball" >"$work/entries"
  grep -qv "^$top_folder" "$work/entries" &&
    fail "an entry of $source_tarball is outside $top_folder"
  grep -v '/$' "$work/entries" | sed "s|^$top_folder||" | sort >"$work/packed"
  git ls-files | sort >"$work/tracked"
  diff -u "$work/tracked" "$work/packed" ||
    fail "$source_tarball does not hold exactly the tracked files"

  # No git to ask and no network to reach: the tree is not in a checkout,
  # and the commands run in a network namespace of their own.
  mkdir "$work/unpacked"
  tar -xzf "$source_tarball" -C "$work/unpacked"
  (
    cd "$work/unpacked/$top_folder"
    unshare --net bash -c '
      cmake -B build && cmake --build build && ./build/kartoteka >/dev/null &&
      cmake -B build && cmake --build build && ctest --test-dir build --output-on-failure'
    # Outside a checkout the time stamps come from the changelog.
    cd build
    cpack -G TGZ >/dev/null
    local stamp
    stamp=$(date -u -d "@$(dpkg-parsechangelog -l ../packaging/changelog -S Timestamp)" '+%Y-%m-%d %H:%M:%S')
    tar -tvzf "kartoteka-${version}-Linux.tar.gz" --full-time |
      grep -v " $stamp " && fail "a time stamp is not the changelog's $stamp"
    true
  )
}

check_dpkg() {
  local root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  : >"$root/var/lib/dpkg/status"
  dpkg --root="$root" --log=/dev/null --install "$deb"
  local path
  dpkg --root="$root" --listfiles kartoteka >"$work/listed"
  while read -r path; do
    [ -e "$root$path" ] || fail "dpkg lists $path, which is not installed"
  done <"$work/listed"
  "$root/usr/bin/kartoteka" | cmp - "$work/nine-lines"
  dpkg --root="$root" --log=/dev/null --purge kartoteka
  if dpkg --root="$root" --status kartoteka >/dev/null 2>&1; then
    fail "kartoteka is still known to dpkg after the purge"
  fi
  local left
  # dpkg's own database is all that may stay, and nothing of kartoteka in it.
  left=$(cd "$root" && find . -mindepth 1 -not -path ./var -not -path ./var/lib \
    -not -path './var/lib/dpkg*' && find var/lib/dpkg -name 'kartoteka*')
  [ -z "$left" ] || fail "left behind after the purge: $left"
}

check_cross() {
  local target deb emulator
  for target in arm64 armhf i386 s390x riscv64; do
    deb=build/$target/kartoteka_${version}_${target}.deb
    [ "$(dpkg-deb --field "$deb" Architecture)" = "$target" ] ||
      fail "$deb is not labelled $target"
    lintian --fail-on error,warning "$deb"
    dpkg-deb --extract "$deb" "$work/$target"
    check_depends "$deb" "$work/$target/usr/bin/kartoteka"
    emulator=$(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' \
      "cmake/toolchains/$target.cmake")
    # shellcheck disable=SC2086 # the emulator's words
    $emulator "$work/$target/usr/bin/kartoteka" | cmp - "$work/nine-lines"
    echo "$target: the nine lines, as on $arch"
  done
}

for check in "${@:-packages reproducible source dpkg cross}"; do
  for name in $check; do
    case $name in
    packages | reproducible | source | dpkg | cross) "check_$name" ;;
    *) fail "no check named $name" ;;
    esac
  done
done
