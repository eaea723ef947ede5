#!/usr/bin/env bash
# Run inside a clean Debian root with no recommended packages (see
# debian/readme.sh), in /build, which holds kartoteka's tree in kartoteka/:
# apt installs what the README's Prerequisites name, line by line as
# written, and nothing else; then the README's run command must end in
# the nine lines, and its test command pass, skipping exactly the tests
# whose needs the README names beside those lines and they leave out.
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
cd /build/kartoteka
# shellcheck source=tests/readme.sh
source tests/readme.sh
export DEBIAN_FRONTEND=noninteractive
lines=$(install_lines README.md)
[ -n "$lines" ] || fail "the README's Prerequisites have no apt-get install line"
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
  ProgramLocale.DecimalCommaLocaleIsIgnored Release.FactsAgree | sort |
  diff -u - /build/skipped || fail "other tests were skipped than the README says"
