#!/usr/bin/env bash
# Checks from the file alone that the Windows program PROGRAM, read with
# OBJDUMP (the target's objdump), needs no DLL but those every Windows has
# (the C run-time msvcrt.dll and the system's own), and that its addresses
# are random (dynamic base, and high entropy for a 64-bit program) and its
# data not executable (NX compatible), its header dated 0 rather than with
# the time of the link; and, read back with WINDRES, that it says what it
# is (product and file name, description, copyright, and
# VERSION as its file and product version, in words and in numbers) and
# has a manifest that asks for its user's rights alone and names the
# versions of Windows it is made for.
set -euo pipefail
usage="usage: windows_program.sh PROGRAM OBJDUMP WINDRES VERSION"
program=${1:?$usage}
objdump=${2:?$usage}
windres=${3:?$usage}
version=${4:?$usage}
fail() {
  echo "$program: $*"
  exit 1
}
headers=$(TZ=UTC0 "$objdump" -p "$program")
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$dlls" ] || fail "imports no DLL at all, which cannot be right"
others=$(grep -Eiv '^(kernel32|msvcrt|advapi32|user32|ntdll)\.dll$' <<<"$dlls" || true)
[ -z "$others" ] || fail "needs DLLs that not every Windows has: $others"
wanted=(DYNAMIC_BASE NX_COMPAT)
! grep -q 'pei-x86-64' <<<"$headers" || wanted+=(HIGH_ENTROPY_VA)
for flag in "${wanted[@]}"; do
  grep -qw "$flag" <<<"$headers" || fail "has no $flag among its DllCharacteristics"
done
# No link time in its header (0, the epoch), so that a build at another
# time gives the same bytes.
grep -qE '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970$' <<<"$headers" ||
  fail "carries the time it was linked: $(grep '^Time/Date' <<<"$headers")"
resources=$("$windres" -i "$program" -O rc)
for value in '"ProductName", "kartoteka"' '"OriginalFilename", "kartoteka.exe"' \
  "\"FileVersion\", \"$version\"" "\"ProductVersion\", \"$version\"" \
  '"LegalCopyright", "Copyright (c) 2026 The kartoteka authors' \
  '"FileDescription", "A register'; do
  grep -qF "VALUE $value" <<<"$resources" || fail "has no $value in its version information"
done
# The numbers Windows compares versions by, as VERSION's, in their order.
numbers="${version//./, }, 0"
for field in FILEVERSION PRODUCTVERSION; do
  grep -qx " $field $numbers" <<<"$resources" || fail "has no $field $numbers"
done
manifest=$(sed -n '/^1 24 /,/^END/p' <<<"$resources")
for text in 'level=""asInvoker""' 'supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""'; do
  grep -qF "$text" <<<"$manifest" || fail "has no manifest with $text"
done
echo "$program: needs only ${dlls//$'\n'/, }; ${wanted[*]}; version information" \
  "of $version and a manifest"
