#!/usr/bin/env bash
# Copies kartoteka's source tree SOURCE into the folder DEST: in a git
# checkout, the files git sees (tracked and new, none that it ignores);
# elsewhere, the tree less the folders builds and packaging leave in it.
set -euo pipefail
source=${1:?usage: copy_source.sh SOURCE DEST}
dest=${2:?usage: copy_source.sh SOURCE DEST}
mkdir -p "$dest"
if top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) &&
  [ "$(realpath "$top")" = "$(realpath "$source")" ]; then
  git -C "$source" ls-files -z --cached --others --exclude-standard >"$dest.list"
  tar -C "$source" --null --ignore-failed-read -T "$dest.list" -cf - |
    tar -C "$dest" -xf -
  rm "$dest.list"
else
  tar -C "$source" --exclude=./build --exclude=./Testing -cf - . |
    tar -C "$dest" -xf -
fi
