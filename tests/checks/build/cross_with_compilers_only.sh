# Cross-builds the source with a toolchain file that names only the
# compiler, for a target this machine cannot run, and no emulator:
# configure says the tests are not built, the program builds as a static
# PIE, and the test command fails, naming what is missing.
compiler=aarch64-linux-gnu-g++
needs "$compiler"
printf '%s\n' 'set(CMAKE_SYSTEM_NAME Linux)' \
  "set(CMAKE_CXX_COMPILER $compiler)" >"$work/compilers-only.cmake"
cmake -S "$source" -B "$work/build" --toolchain "$work/compilers-only.cmake" |
  tee "$work/log"
grep -q 'no CMAKE_CROSSCOMPILING_EMULATOR' "$work/log"
cmake --build "$work/build" --parallel
bash "$source/tests/link_mode.sh" "$work/build/kartoteka" static
if ctest --test-dir "$work/build" --output-on-failure --no-tests=error \
  >"$work/log" 2>&1; then
  cat "$work/log"
  fail "the test command passed with no emulator to run the tests"
fi
cat "$work/log"
grep -q EmulatorIsMissing "$work/log"
