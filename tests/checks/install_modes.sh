#!/usr/bin/env bash
# Installs the build BUILD (configuration CONFIG, empty for a single-config
# build) under umask 077 into a new prefix in WORK: every folder made must
# be 0755, the program 0755, and every other file 0644, as in the packages.
set -euo pipefail
build=${1:?usage: install_modes.sh BUILD CONFIG WORK}
config=$2
work=${3:?usage: install_modes.sh BUILD CONFIG WORK}
rm -rf "$work"
mkdir -p "$work"
(
  umask 077
  cmake --install "$build" ${config:+--config "$config"} --prefix "$work/prefix"
)
wrong=$(find "$work/prefix" -mindepth 1 \( \( -type d ! -perm 0755 \) -o \
  \( -type f -path '*/bin/*' ! -perm 0755 \) -o \
  \( -type f ! -path '*/bin/*' ! -perm 0644 \) \) -printf '%m %P\n')
if [ -n "$wrong" ]; then
  echo "installed with the wrong mode:"
  echo "$wrong"
  exit 1
fi
find "$work/prefix" -mindepth 1 -printf '%m %P\n'
