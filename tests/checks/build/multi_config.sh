#!/usr/bin/env bash
# Configures SOURCE in WORK with Ninja Multi-Config, then builds, tests and
# archives its Release configuration, and runs the archived program.
set -euo pipefail
source=${1:?usage: multi_config.sh SOURCE WORK}
work=${2:?usage: multi_config.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs ninja
fresh_folder "$work"
cmake -S "$source" -B "$work" -G "Ninja Multi-Config"
cmake --build "$work" --config Release --parallel
ctest --test-dir "$work" -C Release --output-on-failure --no-tests=error
bash "$source/packaging/archives.sh" "$work" Release
mkdir "$work/tarball"
tar -xzf "$work"/kartoteka-*-Linux-*.tar.gz -C "$work/tarball" \
  --strip-components=1
"$work/tarball/bin/kartoteka" | cmp - <("$work/Release/kartoteka")
