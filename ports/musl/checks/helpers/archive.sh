#!/usr/bin/env bash
# The installed tree INSTALLED, as the Linux tarball holds it where musl's
# port links its program: a static PIE, with no program interpreter and no
# shared library to load, that loads at most 64 KiB; its copyright file
# says it is on musl and names no glibc, and beside it are musl's
# copyright file, as Debian's musl-dev has it, and GCC's Runtime Library
# Exception.
#   archive.sh INSTALLED
set -euo pipefail
installed=${1:?usage: archive.sh INSTALLED}
program=$installed/bin/kartoteka
docs=$installed/share/doc/kartoteka
fail() {
  echo "archive.sh: $*" >&2
  exit 1
}
bash "$(dirname "$0")/../../../../tests/link_mode.sh" "$program" static
# Its segments' bytes; the file holds more where they are aligned for the
# largest pages of the architecture, 64 KiB on arm64, MIPS and POWER.
size=$(stat -c %s "$program")
loaded=0 align=0
while read -r bytes segment_align; do
  loaded=$((loaded + bytes))
  [ $((segment_align)) -le "$align" ] || align=$((segment_align))
done < <(readelf --program-headers --wide "$program" | awk '$1 == "LOAD" { print $5, $NF }')
[ "$loaded" -le 65536 ] || fail "its program loads $loaded bytes, over 64 KiB"
[ "$align" -gt 4096 ] || [ "$size" -le 65536 ] || fail "its program is $size bytes, over 64 KiB"
copyright=$(tr -s '\n ' '  ' <"$docs/copyright")
for text in "as a static program on musl" "musl, the C library" "GCC's libgcc"; do
  [[ $copyright == *"$text"* ]] || fail "its copyright file does not say '$text'"
done
[[ $copyright != *"GNU C Library"* ]] || fail "its copyright file names glibc"
cmp "$docs/LICENSE.musl" /usr/share/doc/musl-dev/copyright
grep -qx "GCC RUNTIME LIBRARY EXCEPTION" "$docs/LICENSE.libgcc" ||
  fail "LICENSE.libgcc does not hold GCC's Runtime Library Exception"
echo "$program: $size bytes, $loaded of them loaded, on musl, with the texts of what it holds"
