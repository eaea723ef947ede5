#!/usr/bin/env bash
# The other build of the reproducibility check's own pair, run as root in
# a mount namespace of its own (unshare --mount), which takes the mount
# with it when it ends: clones SOURCE onto a new tmpfs at TMPFS and makes
# the packages there as nobody (make_packages.sh), with its home and
# temporary files on that tmpfs too. The packages, and what the build ran
# under (noted.sh), are copied to OUT.
set -euo pipefail
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/lib.sh"
usage="usage: second_build.sh TMPFS SOURCE OUT"
tmpfs=${1:?$usage}
source=${2:?$usage}
out=${3:?$usage}
mount -t tmpfs -o mode=755 kartoteka "$tmpfs"
git clone --quiet "$source" "$tmpfs/kartoteka"
mkdir "$tmpfs/home" "$tmpfs/tmp"
chown -R nobody:nogroup "$tmpfs"
cd "$tmpfs/kartoteka"
as_nobody env HOME="$tmpfs/home" TMPDIR="$tmpfs/tmp" \
  bash tests/checks/helpers/noted.sh "$tmpfs/home" bash packaging/make_packages.sh
cp -a build/packages/. "$out"
cp "$tmpfs/home"/conditions.* "$out/"
