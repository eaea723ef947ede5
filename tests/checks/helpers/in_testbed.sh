#!/usr/bin/env bash
# Run inside a clean root of Debian 13 with autopkgtest and piuparts
# installed (see debian/as_installed.sh), in /build, which holds the .deb of
# kartoteka VERSION for ARCH, its source tree in source/, a .deb of the
# same package whose program writes nothing (silent.deb) and a root of
# Debian's minbase variant for piuparts (base.tar): autopkgtest runs
# debian/tests against the .deb, installed into this root, and must pass,
# and against the silent one, and must fail; then piuparts installs,
# removes and purges the .deb in a root of its own made from base.tar,
# and must find nothing.
#   in_testbed.sh VERSION ARCH
set -euo pipefail
version=${1:?usage: in_testbed.sh VERSION ARCH}
arch=${2:?usage: in_testbed.sh VERSION ARCH}
cd /build
export DEBIAN_FRONTEND=noninteractive
deb=/build/kartoteka_${version}_$arch.deb
autopkgtest --output-dir passes "$deb" source/ -- null
echo "the as-installed tests pass against $deb"
status=0
autopkgtest --output-dir fails silent.deb source/ -- null || status=$?
# 4: at least one test failed.
[ "$status" -eq 4 ] || {
  echo "in_testbed.sh: against a program that writes nothing, autopkgtest" \
    "ended with status $status, not 4 (a test failed)" >&2
  exit 1
}
echo "the as-installed tests fail against a program that writes nothing"
mkdir piuparts
piuparts --basetgz=base.tar --distribution=trixie --tmpdir=/build/piuparts \
  --no-eatmydata "$deb"
