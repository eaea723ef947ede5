#!/usr/bin/env bash
# Counts the instructions one run of the program retires, under valgrind's
# callgrind (repeatable from run to run), against the floor in floor.c
# linked the ordinary way, and fails when the ratio is above the limit. The
# ratio against the floor linked as a static PIE is reported beside it.
# Every run has the same empty environment (env -i), so the caller's does
# not weigh on the figures.
#
#   bench/startup_ratio.sh build/kartoteka [LIMIT]     (LIMIT: 0.55)
set -euo pipefail
program=${1:?usage: startup_ratio.sh PROGRAM [LIMIT]}
limit=${2:-0.55}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v valgrind >/dev/null || {
  echo "startup_ratio: valgrind is not installed (Debian's valgrind)" >&2
  exit 1
}
cc=${CC:-cc}
"$cc" -O2 -o "$work/floor" "$here/floor.c"
# Only reported, so a toolchain without static PIEs still gets the check.
"$cc" -O2 -static-pie -Wl,-z,pack-relative-relocs \
  -o "$work/floor-static-pie" "$here/floor.c" 2>/dev/null || true
env -i "$program" >"$work/program.out"
env -i "$work/floor" >"$work/floor.out"
if ! cmp -s "$work/program.out" "$work/floor.out"; then
  echo "startup_ratio: $program and the floor write different lines" >&2
  exit 1
fi

instructions() {
  local count
  count=$(env -i valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$1" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  if [ -z "$count" ]; then
    echo "startup_ratio: callgrind reported no instruction count for $1" >&2
    return 1
  fi
  echo "$count"
}
program_count=$(instructions "$program")
floor_count=$(instructions "$work/floor")
if [ -x "$work/floor-static-pie" ]; then
  static_count=$(instructions "$work/floor-static-pie")
  awk -v p="$program_count" -v s="$static_count" 'BEGIN {
    printf "instructions: floor as a static PIE %d, ratio %.3f\n", s, p / s
  }'
else
  echo "instructions: no floor as a static PIE ($cc cannot link one)"
fi
awk -v p="$program_count" -v f="$floor_count" -v limit="$limit" 'BEGIN {
  printf "instructions: program %d, floor %d, ratio %.3f (limit %s)\n",
         p, f, p / f, limit
  exit !(p / f <= limit)
}'
