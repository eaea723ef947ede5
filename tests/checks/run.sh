#!/usr/bin/env bash
# Runs the check NAME of the build BUILD. A check Group.Check[.Variant...]
# is the file group/check.sh here, or ports/group/checks/check.sh for the
# group of a port, in lower case, each capital of Check beginning a word,
# the words joined by underscores: Release.SourceDateEpoch is
# release/source_date_epoch.sh. This sources it in strict mode, with
# the library helpers/lib.sh and with:
#   source  kartoteka's source tree, the one this file is in;
#   build   BUILD, the build that registers the check;
#   work    the check's own folder, BUILD/tests/checks/NAME, made anew,
#           with its temporary folder, TMPDIR, in it, and as root,
#           given KARTOTEKA_OWN_TMP, a /tmp of its own (own_tmp);
#   $@      the words of Variant (Debian.Buildd.trixie.arm64: trixie
#           arm64), then the ARGUMENTs.
#   run.sh BUILD NAME [ARGUMENT...]
set -euo pipefail
usage="usage: run.sh BUILD NAME [ARGUMENT...]"
build=$(realpath "${1:?$usage}")
name=${2:?$usage}
shift 2
source=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
# shellcheck source=tests/checks/helpers/lib.sh
source "$source/tests/checks/helpers/lib.sh"
check=$source/$(check_file "$name")
[ -f "$check" ] || fail "there is no $check"
# As root, a check sees a /tmp of its own, the folder KARTOTEKA_OWN_TMP
# (see CMakeLists.txt), so that what it leaves there is judged after it.
if [ -n "${KARTOTEKA_OWN_TMP:-}" ]; then
  own=$KARTOTEKA_OWN_TMP
  unset KARTOTEKA_OWN_TMP
  mapfile -t kept < <(kept_in_tmp)
  own_tmp "$own" "${kept[@]}" -- bash "${BASH_SOURCE[0]}" "$build" "$name" "$@"
  exit
fi
work=$build/tests/checks/$name
fresh_folder "$work"
mkdir "$work/tmp"
export TMPDIR=$work/tmp
IFS=. read -ra words <<<"$name"
set -- "${words[@]:2}" "$@"
# A step that fails where its own words do not say so says which it was,
# in a function or subshell too.
set -o errtrace
trap 'echo "$name: failed at ${BASH_SOURCE[0]#"$source/"}:$LINENO: $BASH_COMMAND" >&2' ERR
# shellcheck disable=SC1090 # the check, found by its name
source "$check"
