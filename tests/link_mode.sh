#!/usr/bin/env bash
# Checks from the file alone that PROGRAM is linked as MODE:
#   static         a static position-independent executable: of ELF type
#                  DYN (its addresses are randomised), with no program
#                  interpreter and no shared library to load;
#   static-packed  the same, with packed relative relocations;
#   runtime        the C library shared, and no other library but the
#                  loader's and libm, and the run-time of each sanitizer
#                  that the compiler and linker flags FLAGS name;
#   shared         every library it uses shared (the program uses nothing
#                  of libstdc++, so it need not load it).
# In every mode its relocated data is read-only once relocated (RELRO),
# which the project's own link flags ask for, and it holds and asks for
# nothing of the C++ run-time's exception support, as far as its symbol
# table tells.
# Exits 77 (skipped) where readelf is not installed.
set -euo pipefail
usage="usage: link_mode.sh PROGRAM static|static-packed|runtime|shared [FLAGS]"
program=${1:?$usage}
mode=${2:?$usage}
flags=${3:-}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/checks/helpers/lib.sh"
needs readelf:binutils
fail() {
  echo "$program: $*"
  exit 1
}
header=$(readelf --file-header "$program")
segments=$(readelf --program-headers --wide "$program")
dynamic=$(readelf --dynamic "$program")
needed=$(grep -o '(NEEDED).*' <<<"$dynamic" || true)
symbols=$(readelf --syms --wide "$program")
exceptions=$(grep -Eo '__gxx_personality_v0|__cxa_(allocate_exception|throw|begin_catch|rethrow)|_ZSt9terminatev' <<<"$symbols" | sort -u || true)
[ -z "$exceptions" ] ||
  fail "holds the C++ run-time's exception support: ${exceptions//$'\n'/ }"
grep -q '^ *GNU_RELRO ' <<<"$segments" || fail "has no RELRO segment"

case $mode in
static | static-packed)
  grep -Eq '^ *Type: +DYN ' <<<"$header" || fail "not of ELF type DYN"
  ! grep -q INTERP <<<"$segments" || fail "has a program interpreter"
  [ -z "$needed" ] || fail "needs a shared library: $needed"
  [ "$mode" = static ] || grep -q '(RELR)' <<<"$dynamic" ||
    fail "has no packed relocations"
  ;;
runtime | shared)
  grep -q INTERP <<<"$segments" || fail "has no program interpreter"
  grep -q 'libc[.]so' <<<"$needed" || fail "does not load the C library"
  if [ "$mode" = runtime ]; then
    allowed='libc|libm|ld|ld-linux[^]]*|ld64'
    for sanitizer in $(grep -Eo -- '-fsanitize=[^ ]+' <<<"$flags" | cut -d = -f 2 | tr , ' '); do
      case $sanitizer in
      address) allowed+='|libasan' ;;
      undefined) allowed+='|libubsan' ;;
      thread) allowed+='|libtsan' ;;
      leak) allowed+='|liblsan' ;;
      esac
    done
    ! grep -Ev "\[($allowed)[.]so" <<<"$needed" ||
      fail "loads more than the C library"
  fi
  ;;
*)
  echo "link_mode.sh: no such link mode: $mode"
  exit 2
  ;;
esac
echo "$program: linked as $mode"
