# Starts CI's script from a copy of the source where a test run reports a test
# skipped, first the README's test command, then the run of the checks:
# CI must fail there, saying that a skip counts as a failure, and go no
# further. Stand-ins on PATH take every Debian package as installed and
# stand for cmake and ctest, so nothing is installed or built. Needs
# root, as CI's script does.
top=$source
needs_root "CI's script runs only as root"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
committed_copy "$top" "$copy/kartoteka" check
readme=$copy/kartoteka/README.md
# shellcheck source=tests/readme.sh
source "$top/tests/readme.sh"
line=$(readme_command test "$readme")
[ -n "$line" ] || fail "the README has no test command"
mkdir "$copy/bin"
printf '#!/bin/sh\nexit 0\n' >"$copy/bin/dpkg"
skip="echo '  1 - Some.Test (Skipped)'"
# ci_fails_at WHERE TEST CMAKE CTEST: with the README's test command TEST
# (in the form readme_command finds) and the stand-ins' steps CMAKE and
# CTEST, after their answer to --version, CI must fail at the skip.
ci_fails_at() {
  local status=0 said
  awk -v old="$line" -v new="$2" '$0 == old { $0 = new } 1' "$top/README.md" >"$readme"
  [ "$(readme_command test "$readme")" = "$2" ] || fail "the test command was not replaced"
  # CI tests what is committed.
  git -C "$copy/kartoteka" -c user.name=check -c user.email=check@localhost \
    commit --quiet -am "A test command that skips"
  # shellcheck disable=SC2016 # $1 is the stand-in's own
  printf '#!/bin/sh\n[ "$1" = --version ] && exit 0\n%s\n' "$3" >"$copy/bin/cmake"
  # shellcheck disable=SC2016
  printf '#!/bin/sh\n[ "$1" = --version ] && exit 0\n%s\n' "$4" >"$copy/bin/ctest"
  chmod +x "$copy/bin/"*
  said=$(PATH=$copy/bin:$PATH bash "$copy/kartoteka/.ci/run" 2>&1 </dev/null) || status=$?
  printf '%s\n' "$said"
  [ "$status" -ne 0 ] || fail "CI's script passed with a test skipped in $1"
  [[ $said == *"a skipped test counts as a failed one"* && $said != *"CI went on"* ]] ||
    fail "CI's script did not stop at the skip in $1"
}
versions="cmake --version >/dev/null && ctest --version >/dev/null"
ci_fails_at "the README's tests" "$versions && $skip" 'echo "CI went on"; exit 3' true
ci_fails_at "the checks" "$versions" "exit 0" "$skip"
echo "CI's script stops at a skip in the README's tests and in the checks"
