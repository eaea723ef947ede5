#!/usr/bin/env bash
# Every part of the program that its link map MAP shows, each object file
# linked and each archive that gave it a member, has its licence among the
# texts that an install of the build BUILD ships beside it: kartoteka's
# own, Debian's copyright file of musl, and GCC's Runtime Library
# Exception for GCC's. glibc has no place in it, and a part of another
# package fails until it is given a text here.
#   licences.sh BUILD MAP
set -euo pipefail
build=${1:?usage: licences.sh BUILD MAP}
map=${2:?usage: licences.sh BUILD MAP}
installed=$(mktemp -d)
trap 'rm -rf "$installed"' EXIT
cmake --install "$build" --prefix "$installed" >/dev/null
docs=$installed/share/doc/kartoteka
fail() {
  echo "licences.sh: $*" >&2
  exit 1
}
# Whether a file shipped holds the LINEs given, one after the other
# (compared as one line each: grep would take a pattern's lines apart).
ships() {
  local file lines
  lines=$(printf '%s\n' "$@" | tr '\n' '\001')
  for file in "$docs"/*; do
    tr '\n' '\001' <"$file" | grep -qF -- "$lines" && return 0
  done
  return 1
}

{
  sed -n 's/^LOAD \(.*\.o\)$/\1/p' "$map"
  sed -n '/^Archive member included/,/^Discarded input sections/s/^\([^ ].*\.a\)(.*$/\1/p' "$map"
} | sort -u >"$installed/parts"
[ -s "$installed/parts" ] || fail "$map names no part of the program"
while read -r part; do
  if [[ $part != /* ]]; then
    ships "Permission is hereby granted, free of charge, to any person obtaining a copy" ||
      fail "$part is kartoteka's, whose licence is not shipped"
    echo "$part (kartoteka's): its licence is shipped"
    continue
  fi
  package=$(dpkg-query -S "$(realpath "$part")" | cut -d : -f 1)
  case $package in
  musl-dev)
    ships "$(cat /usr/share/doc/musl-dev/copyright)" ||
      fail "$part is musl's, whose copyright file is not shipped"
    ;;
  libgcc-*-dev*)
    ships "GCC RUNTIME LIBRARY EXCEPTION" "" "Version 3.1, 31 March 2009" ||
      fail "$part is GCC's, whose Runtime Library Exception is not shipped"
    ;;
  libc6-dev*) fail "$part is glibc's, whose code a static program may not hold here" ;;
  *) fail "$part is of $package, whose licence no rule here names" ;;
  esac
  echo "$part ($package): its licence is shipped"
done <"$installed/parts"
