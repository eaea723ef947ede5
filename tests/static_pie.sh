#!/bin/sh
# Checks that PROGRAM is a static position-independent executable: of ELF
# type DYN (its addresses are randomised), with no program interpreter and
# no shared library to load, and, when PACKED is true, with packed relative
# relocations. Exits 77 (skipped) where readelf is not installed.
program=${1:?usage: static_pie.sh PROGRAM PACKED}
packed=${2:?usage: static_pie.sh PROGRAM PACKED}
command -v readelf >/dev/null 2>&1 || {
  echo "readelf is not installed"
  exit 77
}
fail() {
  echo "$program: $*"
  exit 1
}
header=$(readelf --file-header "$program") || exit 1
segments=$(readelf --program-headers "$program") || exit 1
dynamic=$(readelf --dynamic "$program") || exit 1

echo "$header" | grep -Eq '^ *Type: +DYN ' || fail "not of ELF type DYN"
echo "$segments" | grep -q 'INTERP' && fail "has a program interpreter"
echo "$dynamic" | grep -q '(NEEDED)' && fail "needs a shared library"
case $packed in
1 | ON | TRUE | YES | Y)
  echo "$dynamic" | grep -q '(RELR)' || fail "has no packed relocations"
  ;;
esac
exit 0
