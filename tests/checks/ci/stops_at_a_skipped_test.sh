# Starts CI's script from a copy of the source where a test run reports a
# test skipped, first the README's test command, then the run of the
# checks: CI must fail there, saying that a skip counts as a failure, and
# go no further. Stand-ins take the place of dpkg, cmake and ctest (see
# ci_with_stand_ins), so nothing is installed or built.
needs_root "CI's script runs only as root"
copy=$work/kartoteka
committed_copy "$source" "$copy" check
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
line=$(readme_command test "$copy/README.md")
[ -n "$line" ] || fail "the README has no test command"
skip="echo '  1 - Some.Test (Skipped)'"
# ci_fails_at WHERE TEST CMAKE CTEST: with the README's test command TEST
# (in the form readme_command finds) and the stand-ins' steps CMAKE and
# CTEST, CI must fail at the skip.
ci_fails_at() {
  local status=0 said
  awk -v old="$line" -v new="$2" '$0 == old { $0 = new } 1' "$source/README.md" >"$copy/README.md"
  [ "$(readme_command test "$copy/README.md")" = "$2" ] || fail "the test command was not replaced"
  # CI tests what is committed.
  git -C "$copy" -c user.name=check -c user.email=check@localhost \
    commit --quiet -am "A test command that skips"
  said=$(ci_with_stand_ins "$copy" "$3" "$4") || status=$?
  printf '%s\n' "$said"
  [ "$status" -ne 0 ] || fail "CI's script passed with a test skipped in $1"
  [[ $said == *"a skipped test counts as a failed one"* && $said != *"CI went on"* ]] ||
    fail "CI's script did not stop at the skip in $1"
}
versions="cmake --version >/dev/null && ctest --version >/dev/null"
ci_fails_at "the README's tests" "$versions && $skip" 'echo "CI went on"; exit 3' true
ci_fails_at "the checks" "$versions" "exit 0" "$skip"
echo "CI's script stops at a skip in the README's tests and in the checks"
