#!/usr/bin/env bash
# Run inside a clean Debian root (see debian/follows_the_readme.sh), in
# /build, which holds kartoteka's tree in kartoteka/: with no package
# lists, as a container image comes, the first block of commands of the
# port's README README, line by line, as written. Where SERVED is yes,
# every line must work; where it is no, a line must fail, saying why in a
# message of kartoteka's configure ("kartoteka: ..."), and none after it
# runs.
#   in_port_readme_root.sh README yes|no
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
readme=${1:?usage: in_port_readme_root.sh README yes|no}
served=${2:?usage: in_port_readme_root.sh README yes|no}
cd /build/kartoteka
# shellcheck source=tests/readme.sh
source tests/readme.sh
export DEBIAN_FRONTEND=noninteractive
rm -rf /var/lib/apt/lists/*
while read -r line; do
  echo "+ $line"
  bash -c "$line" </dev/null >/build/line.log 2>&1 && continue
  tail -n 40 /build/line.log
  [ "$served" = no ] || fail "$readme: the line '$line' failed"
  said=$(grep -m1 -o 'kartoteka: .*' /build/line.log) ||
    fail "$readme: the line '$line' failed without saying why"
  echo "as the README says, this release does not serve the port: $said"
  exit 0
done < <(readme_block "$readme" 1)
[ "$served" = yes ] || fail "$readme: every line worked, on a release the README says does not serve it"
