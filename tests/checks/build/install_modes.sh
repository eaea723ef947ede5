#!/usr/bin/env bash
# Installs the build BUILD (configuration CONFIG, empty for none) of
# SOURCE under umask 077 into WORK twice: into a new prefix, as a user
# does, and under DESTDIR into /usr, as a packager does. Each time the
# installed program writes what the built one, PROGRAM, does, the manual
# page and the licence are in place, every folder made is 0755, the
# program 0755, and every other file 0644, as in the packages.
set -euo pipefail
usage="usage: install_modes.sh SOURCE BUILD CONFIG PROGRAM WORK"
source=${1:?$usage}
build=${2:?$usage}
config=$3
program=${4:?$usage}
work=${5:?$usage}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
install() {
  (
    umask 077
    cmake --install "$build" ${config:+--config "$config"} "$@"
  )
}
install --prefix "$work/prefix"
DESTDIR=$work/destdir install --prefix /usr
for prefix in "$work/prefix" "$work/destdir/usr"; do
  "$prefix/bin/kartoteka" | cmp - <("$program")
  cmp "$prefix/share/man/man1/kartoteka.1" "$build/kartoteka.1"
  cmp "$prefix/share/doc/kartoteka/LICENSE" "$source/LICENSE"
done
wrong=$(find "$work/prefix" "$work/destdir" -mindepth 1 \( \( -type d ! -perm 0755 \) -o \
  \( -type f -path '*/bin/*' ! -perm 0755 \) -o \
  \( -type f ! -path '*/bin/*' ! -perm 0644 \) \) -printf '%m %p\n')
if [ -n "$wrong" ]; then
  echo "installed with the wrong mode:"
  echo "$wrong"
  exit 1
fi
find "$work/prefix" "$work/destdir" -mindepth 1 -printf '%m %P\n'
