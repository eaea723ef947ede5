#!/usr/bin/env bash
# Follows the README as a new user on Debian 13 would, in a clean root of
# its minbase variant with recommended packages off, as in a container:
# a copy of SOURCE's tree, its install lines as they stand, then its run
# and test commands, by in_readme_root.sh, in WORK. The root comes from
# mmdebstrap's default mirror and is removed when done. Needs root.
#   readme.sh SOURCE WORK
set -euo pipefail
source=${1:?usage: readme.sh SOURCE WORK}
work=${2:?usage: readme.sh SOURCE WORK}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs_root "mmdebstrap makes a root and mounts in it"
needs mmdebstrap
fresh_folder "$work"
copy_source "$source" "$work/in/kartoteka"
cp "$(dirname "$0")/../helpers/"{in_readme_root,lib}.sh "$work/in/"
in_clean_root "$work/in" "" --variant=minbase \
  --aptopt='APT::Install-Recommends "false"' \
  --aptopt='APT::Get::Assume-Yes "true"' trixie -- in_readme_root.sh
echo "the README's install lines, run and test commands work in a clean Debian 13 root"
