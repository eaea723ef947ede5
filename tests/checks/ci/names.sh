#!/usr/bin/env bash
# Every test that BUILD registers carries a label, its group; and every
# one CMake registers by name (not those GoogleTest's discovery adds from
# the suites' tables) has its name written out in full in SOURCE's
# files, so that searching the tree for a name finds what runs it.
#   names.sh BUILD SOURCE
set -euo pipefail
build=${1:?usage: names.sh BUILD SOURCE}
source=${2:?usage: names.sh BUILD SOURCE}
# One line a test: its name, whether GoogleTest's discovery added it, and
# its labels.
tests=$(ctest --test-dir "$build" -N -V | awk '
  /^[0-9]+: Test command: / { discovered = /--gtest_filter=/ ? "discovered" : "named"; labels = "-" }
  /^Labels: / { labels = $2 }
  /^ *Test +#[0-9]+: / { print $3, discovered, labels }')
[ -n "$tests" ] || {
  echo "$build registers no test"
  exit 1
}
failed=0
unlabelled=$(awk '$3 == "-" { print $1 }' <<<"$tests")
[ -z "$unlabelled" ] || {
  echo "tests without a label: ${unlabelled//$'\n'/ }"
  failed=1
}
files=$(mktemp)
trap 'rm -f "$files"' EXIT
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard) >"$files"
else
  (cd "$source" && find . -path ./build -prune -o -type f -print0) >"$files"
fi
while read -r name; do
  (cd "$source" && xargs -0 grep -qswF -- "$name" <"$files") || {
    echo "$name is registered, but its name is written nowhere in the tree"
    failed=1
  }
done < <(awk '$2 == "named" { print $1 }' <<<"$tests")
[ "$failed" -eq 0 ] && echo "$(wc -l <<<"$tests") tests, each labelled; those CMake names are written in full"
exit "$failed"
