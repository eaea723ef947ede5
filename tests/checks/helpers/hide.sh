#!/usr/bin/env bash
# Runs COMMAND with PATH hidden, in a mount namespace of its own that goes
# with it (run it as `unshare --mount bash hide.sh ...`, as root), so that
# nothing outside sees a change:
#   hide.sh empty PATH -- COMMAND...   an empty tmpfs over the folder PATH;
#   hide.sh null PATH -- COMMAND...    /dev/null over the file PATH;
#   hide.sh dev -- COMMAND...          a /dev that holds only null;
#   hide.sh with FOLDER PATH [KEPT...] -- COMMAND...
#                                      the folder FOLDER, made anew, open
#                                      to all as /tmp is, over PATH, with
#                                      PATH's entries KEPT still seen
#                                      there.
set -euo pipefail
kind=${1:?usage: hide.sh empty|null PATH | dev | with FOLDER PATH [KEPT...] -- COMMAND...}
shift
case $kind in
empty) mount -t tmpfs kartoteka "$1" && shift ;;
with)
  folder=$1 path=$2
  shift 2
  rm -rf "$folder"
  mkdir -p "$folder"
  chmod 1777 "$folder"
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    mkdir -p "$folder/$1"
    mount --bind "$path/$1" "$folder/$1"
    shift
  done
  mount --rbind "$folder" "$path"
  ;;
null) mount --bind /dev/null "$1" && shift ;;
dev) mount -t tmpfs kartoteka /dev && mknod -m 666 /dev/null c 1 3 ;;
*)
  echo "hide.sh: nothing to hide as $kind"
  exit 2
  ;;
esac
[ "${1:-}" = -- ] || {
  echo "hide.sh: no -- before the command"
  exit 2
}
shift
exec "$@"
