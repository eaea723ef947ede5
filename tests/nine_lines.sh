#!/usr/bin/env bash
# Runs COMMAND (the program, through the build's emulator where it has one)
# with its output in a file, then through a pipe: each time it must end
# with status 0, and write the nine lines the README shows first, with LF
# line ends or, where the platform's are, CR LF. So a target whose programs
# do not start at all, or start and write nothing, fails here even if no
# other test of it could run.
#   nine_lines.sh README lf|crlf COMMAND...
set -euo pipefail
usage="usage: nine_lines.sh README lf|crlf COMMAND..."
readme=${1:?$usage}
ends=${2:?$usage}
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/readme.sh
source "$(dirname "$0")/readme.sh"
nine_lines "$readme" >"$work/expected"
[ "$ends" = lf ] || sed -i 's/$/\r/' "$work/expected"
"$@" </dev/null >"$work/file"
cmp "$work/expected" "$work/file"
"$@" </dev/null | cat >"$work/pipe"
cmp "$work/expected" "$work/pipe"
echo "the nine lines, to a file and to a pipe"
