# Configures the source as if GoogleTest were not installed: configure says
# so in one line, and the program builds and runs; then the test command
# fails, saying what to install, rather than pass with nothing tested,
# which the check's registration looks for.
cmake -S "$source" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON |
  tee "$work/log"
grep -q 'GoogleTest not found' "$work/log"
cmake --build "$work/build" --parallel
"$work/build/kartoteka" >/dev/null
exec ctest --test-dir "$work/build" --output-on-failure --no-tests=error
