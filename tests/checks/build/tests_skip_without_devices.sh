# Runs the failure cases of the test program given with a /dev of nothing
# but /dev/null: exactly the cases that need /dev/full or a pseudo-terminal
# are skipped, saying why, and the others pass.
needs_root "it gives the tests a /dev of its own in a mount namespace"
needs bwrap
helpers=$source/tests/checks/helpers
bwrap --dev-bind / / --tmpfs /dev --dev-bind /dev/null /dev/null \
  "${1:?usage: Build.TestsSkipWithoutDevices TESTS}" \
  --gtest_filter='Failures/*:FirstFailure/*' >"$work/log" 2>&1 || {
  cat "$work/log"
  exit 1
}
skipped=$(grep -E '^\[  SKIPPED \] (Failures|FirstFailure)/' "$work/log" |
  sed 's/^\[  SKIPPED \] //; s/ (.*//' | sort -u)
printf '%s\n' "$skipped"
sort "$helpers/device_cases.txt" | diff -u - <(printf '%s\n' "$skipped")
