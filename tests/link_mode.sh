#!/usr/bin/env bash
# Checks from the file alone that PROGRAM is linked as MODE:
#   static   a static position-independent executable: of ELF type DYN
#            (its addresses are randomised), with no program interpreter
#            and no shared library to load; and, where the compiler CXX
#            (when given) links a static PIE with packed relative
#            relocations, with them too: that is asked of the compiler
#            here, not taken from what configure found;
#   runtime  the C library shared, and no other library but the loader's
#            and libm;
#   shared   every library it uses shared (the program uses nothing of
#            libstdc++, so it need not load it).
# In every mode it holds and asks for nothing of the C++ run-time's
# exception support, as far as its symbol table tells.
# Exits 77 (skipped) where readelf is not installed.
set -euo pipefail
program=${1:?usage: link_mode.sh PROGRAM static|runtime|shared [CXX]}
mode=${2:?usage: link_mode.sh PROGRAM static|runtime|shared [CXX]}
cxx=${3:-}
command -v readelf >/dev/null || {
  echo "readelf is not installed"
  exit 77
}
fail() {
  echo "$program: $*"
  exit 1
}
header=$(readelf --file-header "$program")
segments=$(readelf --program-headers "$program")
dynamic=$(readelf --dynamic "$program")
needed=$(grep -o '(NEEDED).*' <<<"$dynamic" || true)
symbols=$(readelf --syms --wide "$program")
exceptions=$(grep -Eo '__gxx_personality_v0|__cxa_(allocate_exception|throw|begin_catch|rethrow)|_ZSt9terminatev' <<<"$symbols" | sort -u || true)
[ -z "$exceptions" ] ||
  fail "holds the C++ run-time's exception support: ${exceptions//$'\n'/ }"

case $mode in
static)
  grep -Eq '^ *Type: +DYN ' <<<"$header" || fail "not of ELF type DYN"
  ! grep -q INTERP <<<"$segments" || fail "has a program interpreter"
  [ -z "$needed" ] || fail "needs a shared library: $needed"
  if [ -n "$cxx" ]; then
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    echo 'int main() { return 0; }' >"$probe/probe.cpp"
    if "$cxx" -static-pie -Wl,-z,pack-relative-relocs -o "$probe/probe" \
      "$probe/probe.cpp" 2>/dev/null &&
      readelf --dynamic "$probe/probe" | grep -q '(RELR)'; then
      grep -q '(RELR)' <<<"$dynamic" ||
        fail "has no packed relocations, which $cxx makes"
    fi
  fi
  ;;
runtime | shared)
  grep -q INTERP <<<"$segments" || fail "has no program interpreter"
  grep -q 'libc[.]so' <<<"$needed" || fail "does not load the C library"
  if [ "$mode" = runtime ]; then
    ! grep -Ev '\[(libc|libm|ld|ld-linux[^]]*|ld64)[.]so' <<<"$needed" ||
      fail "loads more than the C library"
  fi
  ;;
*)
  echo "link_mode.sh: no such link mode: $mode"
  exit 2
  ;;
esac
echo "$program: linked as $mode"
