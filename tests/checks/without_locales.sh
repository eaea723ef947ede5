#!/usr/bin/env bash
# Configures and builds SOURCE in WORK with the locale sources hidden:
# configure says that the test locale cannot be built and goes on, and of
# all the tests, the decimal-comma case alone is skipped. Needs root.
set -euo pipefail
source=${1:?usage: without_locales.sh SOURCE WORK}
work=${2:?usage: without_locales.sh SOURCE WORK}
here=$(dirname "$0")
rm -rf "$work"
unshare --mount bash "$here/hide.sh" empty /usr/share/i18n -- \
  cmake -S "$source" -B "$work" | tee "$work.log"
grep -q 'test locale cs_CZ.UTF-8 could not be built' "$work.log"
cmake --build "$work" --parallel
ctest --test-dir "$work" --output-on-failure --no-tests=error | tee "$work.log"
skipped=$(grep -E '\((Skipped|Disabled)\)$' "$work.log" || true)
if [ "$(wc -l <<<"$skipped")" -ne 1 ] ||
  [[ $skipped != *" - ProgramLocale.DecimalCommaLocaleIsIgnored (Skipped)" ]]; then
  echo "the locale case alone should have been skipped: $skipped"
  exit 1
fi
