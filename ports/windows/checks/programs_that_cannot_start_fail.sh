# Runs the tests of the build for Windows x86 that Windows.Build.i686 made,
# with a wine on PATH that starts nothing and ends with status 0, as Wine
# without its 32-bit part does: the test command must fail, on the test that
# runs the program, rather than pass on the tests that need no Wine.
windows=$build/tests/checks/Windows.Build.i686/first/build
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wine"
chmod +x "$work/bin/wine"
if PATH=$work/bin:$PATH ctest --test-dir "$windows" --no-tests=error \
  >"$work/log" 2>&1; then
  cat "$work/log"
  fail "the tests passed with programs that cannot start"
fi
grep -E 'Program\.WritesTheNineLines .*Failed' "$work/log"
