#!/usr/bin/env bash
# Configures, builds and tests SOURCE in WORK with the locale sources
# hidden while the tests run, which is when the test locale is built: that
# says it cannot be built and the tests go on, and of all the tests, the
# decimal-comma case alone is skipped. Needs root.
set -euo pipefail
source=${1:?usage: without_locales.sh SOURCE WORK}
work=${2:?usage: without_locales.sh SOURCE WORK}
here=$(dirname "$0")
# shellcheck source=tests/checks/helpers/lib.sh
source "$here/../helpers/lib.sh"
needs_root "it hides the locale sources in a mount namespace"
fresh_folder "$work"
cmake -S "$source" -B "$work"
cmake --build "$work" --parallel
unshare --mount bash "$here/../helpers/hide.sh" empty /usr/share/i18n -- \
  ctest --test-dir "$work" --verbose --no-tests=error | tee "$work.log"
grep -q 'test locale cs_CZ.UTF-8 could not be built' "$work.log"
skipped=$(skipped_in "$work.log")
if [ "$(wc -l <<<"$skipped")" -ne 1 ] ||
  [[ $skipped != *" - ProgramLocale.DecimalCommaLocaleIsIgnored (Skipped)" ]]; then
  echo "the locale case alone should have been skipped: $skipped"
  exit 1
fi
