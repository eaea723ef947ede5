#!/usr/bin/env bash
# Builds, tests, installs and archives kartoteka with GENERATOR from a copy
# of SOURCE in a folder under WORK whose path has what a shell would read:
# quotes, an ampersand, parentheses, a '$', spaces and letters outside
# ASCII; with Ninja, a '#' too, which make does not take beside a quote
# or an ampersand.
set -euo pipefail
source=${1:?usage: unusual_path.sh SOURCE WORK GENERATOR}
work=${2:?usage: unusual_path.sh SOURCE WORK GENERATOR}
generator=${3:?usage: unusual_path.sh SOURCE WORK GENERATOR}
folder="o'neil & (co) \$HOME čtvrť"
[ "$generator" != Ninja ] || folder="$folder #1"
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
case $generator in
Ninja) needs ninja ;;
*) needs make ;;
esac
fresh_folder "$work"
tree="$work/$folder/kartoteka"
copy_source "$source" "$tree"
cd "$tree"
cmake -B build -G "$generator"
cmake --build build --parallel
ctest --test-dir build --output-on-failure --no-tests=error
cmake --install build --prefix "$tree/prefix"
"$tree/prefix/bin/kartoteka" | cmp - <(build/kartoteka)
bash packaging/archives.sh build
(cd build && sha256sum --check --strict ./*.tar.gz.sha256)
