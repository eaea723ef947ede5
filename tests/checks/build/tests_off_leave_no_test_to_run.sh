# Configures the source with the tests, then again without them: the
# test command then has no test to run, as in a new folder, rather than
# the ones left from before, and fails saying so, which the check's
# registration looks for. (GoogleTest is left out, which is quicker and
# leaves tests all the same.)
cmake -S "$source" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake --build "$work/build" --parallel
ctest --test-dir "$work/build" --show-only | grep 'Total Tests: [1-9]'
cmake -S "$source" -B "$work/build" -DKARTOTEKA_BUILD_TESTS=OFF
cmake --build "$work/build" --parallel
exec ctest --test-dir "$work/build" --output-on-failure --no-tests=error
