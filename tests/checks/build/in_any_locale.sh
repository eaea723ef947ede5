# Configures and builds a copy of the source in a folder whose path has
# letters outside ASCII, and runs every test in each of the locales a user
# may have: LANG unset and LC_ALL=C, a locale that is not installed, and
# the Czech one with its decimal comma (built by the tests themselves, so
# only LANG names it here). Nothing the tests do may depend on it.
# (Release.Packages makes every package in such a folder, in the C
# locale.)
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
