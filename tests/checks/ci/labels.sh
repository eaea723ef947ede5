#!/usr/bin/env bash
# CI_RUN (.ci/run) asks for every group of checks that BUILD registers:
# each label is in the list of labels it gives ctest, but root, which only
# marks checks of other groups that need root, and program, the program's
# own tests, which CI runs with the README's test command.
set -euo pipefail
ci_run=${1:?usage: labels.sh CI_RUN BUILD}
build=${2:?usage: labels.sh CI_RUN BUILD}
listed=$(ctest --test-dir "$build" --print-labels)
registered=$(sed -n 's/^  \([a-z]*\)$/\1/p' <<<"$listed" | grep -vxE 'root|program' | sort)
[ -n "$registered" ] || {
  echo "no labels registered in $build"
  exit 1
}
asked=$(sed -n "s/.*--label-regex '^(\([a-z|]*\))\$'.*/\1/p" "$ci_run" | tr '|' '\n' | sort)
missing=$(comm -23 <(echo "$registered") <(echo "$asked"))
if [ -n "$missing" ]; then
  echo "$ci_run does not ask for these groups: ${missing//$'\n'/ }"
  exit 1
fi
echo "$ci_run asks for every group: ${registered//$'\n'/ }"
