#!/usr/bin/env bash
# Configures SOURCE in WORK with Ninja Multi-Config, then builds, tests and
# packages its Release configuration, and runs the packaged program.
set -euo pipefail
source=${1:?usage: multi_config.sh SOURCE WORK}
work=${2:?usage: multi_config.sh SOURCE WORK}
rm -rf "$work"
cmake -S "$source" -B "$work" -G "Ninja Multi-Config"
cmake --build "$work" --config Release --parallel
ctest --test-dir "$work" -C Release --output-on-failure --no-tests=error
(cd "$work" && cpack -C Release -G "DEB;TGZ")
dpkg-deb --extract "$work"/kartoteka_*.deb "$work/deb"
"$work/deb/usr/bin/kartoteka" | cmp - <("$work/Release/kartoteka")
