#!/usr/bin/env bash
# The second build of the reproducibility check, run as root in mount and
# host-name namespaces of its own (unshare --mount --uts), which take the
# mounts and the name with them when it ends: clones SOURCE onto a new
# tmpfs at TMPFS, shows that through disorderfs (which shuffles every
# folder's entries) at SHUFFLED, and there, as nobody on another host
# name, under umask 002, in a zone 5:45 east, in the Czech locale of
# LOCALES, on one CPU and with the clock 400 days ahead, makes the
# packages (make_packages.sh). The build folder is copied to OUT.
set -euo pipefail
tmpfs=${1:?usage: second_build.sh TMPFS SHUFFLED SOURCE LOCALES OUT}
shuffled=${2:?usage: second_build.sh TMPFS SHUFFLED SOURCE LOCALES OUT}
source=${3:?usage: second_build.sh TMPFS SHUFFLED SOURCE LOCALES OUT}
locales=${4:?usage: second_build.sh TMPFS SHUFFLED SOURCE LOCALES OUT}
out=${5:?usage: second_build.sh TMPFS SHUFFLED SOURCE LOCALES OUT}
hostname kartoteka-elsewhere
mount -t tmpfs -o mode=755 kartoteka "$tmpfs"
git clone --quiet "$source" "$tmpfs/kartoteka"
mkdir "$tmpfs/home" "$tmpfs/tmp"
chown -R nobody:nogroup "$tmpfs"
disorderfs --quiet --shuffle-dirents=yes --multi-user=yes "$tmpfs" "$shuffled"
trap 'cd / && fusermount -u "$shuffled"' EXIT
cd "$shuffled/kartoteka"
# faketime moves the clock alone: with NO_FAKE_STAT, the files keep the
# times they have, as they do when the clock is really later.
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env HOME="$shuffled/home" TMPDIR="$shuffled/tmp" TZ=NPT-5:45 \
  LOCPATH="$locales" LC_ALL=cs_CZ.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=1 \
  NO_FAKE_STAT=1 faketime -f +400d taskset -c 0 \
  bash packaging/make_packages.sh 002
cp -a build/. "$out"
