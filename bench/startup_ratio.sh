#!/usr/bin/env bash
# Counts the instructions one run of the program retires, under valgrind's
# callgrind (repeatable from run to run), against the floor in floor.c, and
# fails when the ratio is above the limit.
#
#   bench/startup_ratio.sh build/kartoteka [LIMIT]     (LIMIT: 1.25)
set -euo pipefail
program=${1:?usage: startup_ratio.sh PROGRAM [LIMIT]}
limit=${2:-1.25}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"${CC:-cc}" -O2 -o "$work/floor" "$here/floor.c"
if ! cmp -s <("$program") <("$work/floor"); then
  echo "startup_ratio: $program and the floor write different lines" >&2
  exit 1
fi

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
program_count=$(instructions "$program")
floor_count=$(instructions "$work/floor")
if [ -z "$program_count" ] || [ -z "$floor_count" ]; then
  echo "startup_ratio: callgrind reported no instruction count" >&2
  exit 1
fi
awk -v p="$program_count" -v f="$floor_count" -v limit="$limit" 'BEGIN {
  ratio = p / f
  printf "instructions: program %d, floor %d, ratio %.3f (limit %s)\n",
         p, f, ratio, limit
  exit !(ratio <= limit)
}'
