#!/usr/bin/env bash
# Configures, builds and runs every test of a copy of SOURCE in a folder
# under WORK whose path has letters outside ASCII, in each of the locales
# a user may have: LANG unset and LC_ALL=C, a locale that is not installed,
# and the Czech one with its decimal comma (built by the tests themselves,
# so only LANG names it here). Nothing the tests do may depend on it. In
# the C locale, every package is made there too, without the tests.
set -euo pipefail
source=${1:?usage: any_locale.sh SOURCE WORK}
work=${2:?usage: any_locale.sh SOURCE WORK}
here=$(dirname "$0")
rm -rf "$work"
tree="$work/čtvrť/kartoteka"
"$here/copy_source.sh" "$source" "$tree"
for locale in C et_EE.UTF-8 cs_CZ.UTF-8; do
  echo "== LC_ALL=$locale, LANG unset"
  # shellcheck disable=SC2016 # expanded by the inner bash
  env -u LANG -u LANGUAGE LC_ALL="$locale" bash -c '
    cmake -S "$1" -B "$2" >/dev/null &&
      cmake --build "$2" --parallel >/dev/null &&
      ctest --test-dir "$2" --output-on-failure --no-tests=error' \
    bash "$tree" "$work/čtvrť/build-$locale"
done
echo "== every package, LC_ALL=C, LANG unset"
git -C "$tree" init --quiet
git -C "$tree" add -A
git -C "$tree" -c user.name=check -c user.email=check@localhost \
  commit --quiet -m "The source tree as the check found it"
(cd "$tree" && env -u LANG -u LANGUAGE LC_ALL=C DEB_BUILD_OPTIONS=nocheck \
  bash packaging/make_packages.sh)
ls "$tree"/build/kartoteka[-_]*
