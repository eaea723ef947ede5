# shellcheck shell=bash disable=SC2154 # the variables are release_agrees.sh's
# What tests/release_agrees.sh holds the Windows port's files to: the
# copyright holder where the program and its test say it, and each
# windows-* preset's processor named by the toolchain file, by the list
# of packages and by the README's install line.
port=ports/windows
for said in "$port/kartoteka.rc.in:\"Copyright (c) $holder, MIT licence\"" \
  "$port/tests/windows_program.sh:Copyright (c) $holder"; do
  grep -qF -- "${said#*:}" "$source/${said%%:*}" ||
    differs "${said%%:*} does not say '${said#*:}'"
done
while read -r arch; do
  compiler=g++-mingw-w64-${arch//_/-}-posix
  for said in "$port/toolchain.cmake:$arch" "$port/packages:$compiler" "$port/README.md:$compiler"; do
    grep -qw -- "${said#*:}" "$source/${said%%:*}" ||
      differs "${said%%:*} does not name '${said#*:}', for the preset windows-$arch"
  done
done < <(sed -n 's/.*{"name": "windows-\([a-z0-9_]*\)".*/\1/p' "$source/$port/CMakePresets.json")
