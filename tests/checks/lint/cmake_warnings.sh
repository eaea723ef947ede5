# CMake has nothing to say of the project, configured as a user does and
# with the checks, with its warnings for developers and its deprecations
# as errors and uninitialized variables reported: what a newer CMake
# deprecates first shows there.
for checks in OFF ON; do
  cmake -S "$source" -B "$work/checks-$checks" -DKARTOTEKA_CHECKS=$checks \
    --warn-uninitialized -Werror=dev -Werror=deprecated >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "CMake failed with the checks $checks"; }
  ! grep -A 8 '^CMake \(Warning\|Deprecation\)' "$work/log" ||
    fail "CMake warned with the checks $checks"
done
echo "CMake has nothing to say, with the checks and without"
