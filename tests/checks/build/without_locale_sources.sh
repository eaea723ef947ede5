# Configures, builds and tests the source with the locale sources hidden
# while the tests run, which is when the test locale is built: that says
# it cannot be built and the tests go on, and of all the tests, the
# decimal-comma case alone is skipped, with GoogleTest's reason among
# those the test command gives after the run.
needs_root "it hides the locale sources in a mount namespace"
needs bwrap
cmake -S "$source" -B "$work/build"
cmake --build "$work/build" --parallel
bwrap --dev-bind / / --tmpfs /usr/share/i18n \
  ctest --test-dir "$work/build" --verbose --no-tests=error | tee "$work/log"
grep -q 'test locale cs_CZ.UTF-8 could not be built' "$work/log"
skipped=$(skipped_in "$work/log")
if [ "$(wc -l <<<"$skipped")" -ne 1 ] ||
  [[ $skipped != *" - ProgramLocale.DecimalCommaLocaleIsIgnored (Skipped)" ]]; then
  fail "the locale case alone should have been skipped: $skipped"
fi
grep -q '^  ProgramLocale\.DecimalCommaLocaleIsIgnored: .' "$work/log" ||
  fail "the reasons given after the run leave out the locale case's"
