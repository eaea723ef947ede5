#!/usr/bin/env bash
# Starts CI's script from a copy of SOURCE whose README test command
# passes but reports a test skipped: CI must stop there, saying that a
# skip counts as a failure, before it goes on to the checks. Stand-ins on
# PATH take every Debian package as installed and stop at once any cmake
# that CI would go on to run, so nothing is installed or built. Needs root,
# as CI's script does.
#   readme_skips.sh SOURCE
set -euo pipefail
top=${1:?usage: readme_skips.sh SOURCE}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs_root "CI's script runs only as root"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
copy_source "$top" "$copy/kartoteka"
readme=$copy/kartoteka/README.md
# shellcheck source=tests/readme.sh
source "$top/tests/readme.sh"
line=$(readme_command test "$readme")
[ -n "$line" ] || fail "the README has no test command"
# In the form of a test command, as readme_command finds one.
skipping="cmake --version >/dev/null && ctest --version >/dev/null && \
echo '  1 - Some.Test (Skipped)'"
awk -v old="$line" -v new="$skipping" '$0 == old { $0 = new } 1' "$readme" >"$copy/readme"
mv "$copy/readme" "$readme"
[ "$(readme_command test "$readme")" != "$line" ] || fail "the test command was not replaced"
mkdir "$copy/bin"
printf '#!/bin/sh\nexit 0\n' >"$copy/bin/dpkg"
cat >"$copy/bin/cmake" <<'EOF'
#!/bin/sh
[ "$1" = --version ] && exit 0
echo "cmake: CI went on"
exit 3
EOF
chmod +x "$copy/bin/dpkg" "$copy/bin/cmake"
status=0
said=$(PATH=$copy/bin:$PATH bash "$copy/kartoteka/.ci/run" 2>&1 </dev/null) || status=$?
printf '%s\n' "$said"
[ "$status" -ne 0 ] || fail "CI's script passed with a README test skipped"
[[ $said == *"a skipped test counts as a failed one"* && $said != *"CI went on"* ]] ||
  fail "CI's script did not stop at the README test command's skip"
echo "CI's script stops at a skip in the README's tests"
