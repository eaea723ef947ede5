# Checks run as tests/checks/CMakeLists.txt registers them, through
# run.sh: in a copy of the source with two stand-in checks registered
# beside the others, configured with the checks, CTest reports the one
# that lacks a program as skipped, not passed or failed, and the other
# finds its variant's words and arguments, and its own folder with its
# temporary folder in it, which mktemp uses. Configured without the
# tests, as it is, the build passes its naming check too.
copy_source "$source" "$work/src"
cat >"$work/src/tests/checks/ci/stand_in_lacking.sh" <<'CHECK'
needs kartoteka-no-such-tool
echo "went on without what it needs"
CHECK
cat >"$work/src/tests/checks/ci/stand_in_folders.sh" <<'CHECK'
[ "$*" = "one two three" ] || fail "given '$*'"
[ "$work" = "$build/tests/checks/Ci.StandInFolders.one.two" ] || fail "its folder is $work"
[ "$TMPDIR" = "$work/tmp" ] || fail "its TMPDIR is $TMPDIR"
[[ $(mktemp) == "$work/tmp/"* ]] || fail "mktemp did not use its TMPDIR"
CHECK
printf '%s\n' 'kartoteka_check(Ci.StandInLacking)' \
  'kartoteka_check(Ci.StandInFolders.one.two three)' >>"$work/src/tests/checks/CMakeLists.txt"
cmake -S "$work/src" -B "$work/build" -DKARTOTEKA_CHECKS=ON -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
status=0
ctest --test-dir "$work/build" -R '^Ci\.(StandIn.*|EveryTestIsLabelledAndNamed)$' --output-on-failure >"$work/log" 2>&1 || status=$?
cat "$work/log"
grep -q 'Ci\.StandInLacking \.*\*\*\*Skipped' "$work/log" ||
  fail "a check that lacks what it needs was not reported as skipped"
grep -q 'Ci\.StandInFolders\.one\.two \.*   Passed' "$work/log" ||
  fail "a check did not get its words, its folder and its TMPDIR"
grep -q 'Ci\.EveryTestIsLabelledAndNamed \.*   Passed' "$work/log" ||
  fail "configured without the tests, the build fails its naming check"
[ "$status" -eq 0 ] || fail "ctest failed"
