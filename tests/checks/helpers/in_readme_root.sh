#!/usr/bin/env bash
# Run inside a clean Debian root with no recommended packages (see
# debian/follows_the_readme.sh), in /build, which holds kartoteka's tree
# in kartoteka/: with no package lists, as a container image comes, the
# README's first apt-get lines run as written, and nothing else; then its
# run command must end in the nine lines, and its test command pass,
# skipping exactly the tests whose needs the README names beside those
# lines and they leave out, and saying why of each.
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
cd /build/kartoteka
# shellcheck source=tests/readme.sh
source tests/readme.sh
export DEBIAN_FRONTEND=noninteractive
rm -rf /var/lib/apt/lists/*
lines=$(apt_lines README.md)
[ -n "$lines" ] || fail "the README's first section has no apt-get line"
while read -r line; do
  echo "+ $line"
  bash -c "$line" >/dev/null
done <<<"$lines"
bash -c "$(readme_command run README.md)" >/build/run.log
tail -n 9 /build/run.log | cmp - <(nine_lines README.md) ||
  fail "the README's run command did not end in the nine lines"
bash -c "$(readme_command test README.md)" | tee /build/test.log
skipped_in /build/test.log | sed 's/^[^-]*- //; s/ (Skipped)$//' | sort >/build/skipped
# locales, man-db, mandoc and dpkg-dev, which the README names.
printf '%s\n' ManualPage.FormatsCleanlyWith.man ManualPage.FormatsCleanlyWith.mandoc \
  ProgramLocale.DecimalCommaLocaleIsIgnored Facts.Agree | sort |
  diff -u - /build/skipped || fail "other tests were skipped than the README says"
grep -q '^Why tests were skipped:$' /build/test.log || fail "the test command did not say why tests were skipped"
while read -r test; do
  grep -qF "  $test: " /build/test.log || fail "the test command did not say why $test was skipped"
done </build/skipped
