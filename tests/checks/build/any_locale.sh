#!/usr/bin/env bash
# Configures and builds a copy of SOURCE in a folder under WORK whose path
# has letters outside ASCII, and runs every test in each of the locales
# a user may have: LANG unset and LC_ALL=C, a locale that is not installed,
# and the Czech one with its decimal comma (built by the tests themselves,
# so only LANG names it here). Nothing the tests do may depend on it.
# (Release.Packages makes every package in such a folder, in the C
# locale.)
set -euo pipefail
source=${1:?usage: any_locale.sh SOURCE WORK}
work=${2:?usage: any_locale.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
fresh_folder "$work"
tree="$work/čtvrť/kartoteka"
copy_source "$source" "$tree"
# in_locale LOCALE COMMAND...: COMMAND in LOCALE, with LANG unset.
in_locale() { env -u LANG -u LANGUAGE LC_ALL="$1" "${@:2}"; }
in_locale C cmake -S "$tree" -B "$work/čtvrť/build" >/dev/null
in_locale C cmake --build "$work/čtvrť/build" --parallel >/dev/null
for locale in C et_EE.UTF-8 cs_CZ.UTF-8; do
  echo "== LC_ALL=$locale, LANG unset"
  in_locale "$locale" ctest --test-dir "$work/čtvrť/build" \
    --output-on-failure --no-tests=error
done
