#!/usr/bin/env bash
# Checks from the file alone that the Windows program PROGRAM, read with
# OBJDUMP (the target's objdump), needs no DLL but those every Windows has
# (the C run-time msvcrt.dll and the system's own), and that its addresses
# are random (dynamic base, and high entropy for a 64-bit program) and its
# data not executable (NX compatible).
set -euo pipefail
program=${1:?usage: windows_program.sh PROGRAM OBJDUMP}
objdump=${2:?usage: windows_program.sh PROGRAM OBJDUMP}
fail() {
  echo "$program: $*"
  exit 1
}
headers=$("$objdump" -p "$program")
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$dlls" ] || fail "imports no DLL at all, which cannot be right"
others=$(grep -Eiv '^(kernel32|msvcrt|advapi32|user32|ntdll)\.dll$' <<<"$dlls" || true)
[ -z "$others" ] || fail "needs DLLs that not every Windows has: $others"
wanted=(DYNAMIC_BASE NX_COMPAT)
! grep -q 'pei-x86-64' <<<"$headers" || wanted+=(HIGH_ENTROPY_VA)
for flag in "${wanted[@]}"; do
  grep -qw "$flag" <<<"$headers" || fail "has no $flag among its DllCharacteristics"
done
echo "$program: needs only ${dlls//$'\n'/, }; ${wanted[*]}"
