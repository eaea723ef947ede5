#!/usr/bin/env bash
# Runs the checker TOOL over SOURCE's files, in WORK, and fails on anything
# it says:
#   clang-format  every C and C++ file formatted as .clang-format says;
#   clang-tidy    every C++ source as .clang-tidy says, parsed with the
#                 compile commands of a clang++ configuration made in WORK;
#                 the count of the warnings it keeps to itself ("N warnings
#                 generated.") is not something said;
#   cppcheck      every C++ source;
#   the shell script checker, shellcheck: every shell script, CI's too.
# The files are those git tracks, or every one outside build folders where
# the source is not a checkout. A clean verdict of the slow checkers,
# clang-tidy and shellcheck, is kept for the same input.
set -euo pipefail
source=${1:?usage: lint.sh SOURCE WORK TOOL}
work=${2:?usage: lint.sh SOURCE WORK TOOL}
tool=${3:?usage: lint.sh SOURCE WORK TOOL}
cd "$source"
# The files matching the patterns, one per line; none is a failure, so that
# a checker never passes over nothing.
files() {
  local found
  if git rev-parse --show-toplevel >/dev/null 2>&1; then
    found=$(git ls-files -- "$@")
  else
    local pattern names=()
    for pattern in "$@"; do names+=(-o -name "$pattern"); done
    found=$(find . -path './build*' -prune -o -type f \( "${names[@]:1}" \) \
      -printf '%P\n' | sort)
  fi
  [ -n "$found" ] || {
    echo "no file matches $*"
    return 1
  }
  printf '%s\n' "$found"
}
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/../helpers/lib.sh"
needs "$tool"
fresh_folder "$work"
# A clean verdict is kept between runs, named for a digest KEY of all it
# rests on, in KARTOTEKA_LINT_CACHE (/var/cache/kartoteka/lint when unset)
# where that may be written: clean_before KEY ends the check, passed, when
# one was kept; keep_clean KEY keeps it.
cache=${KARTOTEKA_LINT_CACHE:-/var/cache/kartoteka/lint}
digest() { sha256sum | cut -c 1-32; }
clean_before() {
  [ ! -e "$cache/$1" ] || {
    echo "$tool: $(wc -l <"$work/files") files, as clean as before ($cache/$1)"
    exit 0
  }
}
keep_clean() {
  if mkdir -p "$cache" 2>/dev/null; then
    find "$cache" -type f -mtime +30 -delete
    : >"$cache/$1"
  fi
}
case $tool in
clang-format)
  files '*.cpp' '*.hpp' '*.c' '*.h' >"$work/files"
  xargs -d '\n' clang-format --dry-run -Werror <"$work/files"
  ;;
clang-tidy)
  # Those a native build compiles: the Windows one the MinGW-w64 compiler
  # checks, its warnings errors in the Windows presets.
  files '*.cpp' | { grep -v '_windows[.]cpp$' || true; } >"$work/files"
  cmake -S . -B "$work/clang" -DCMAKE_CXX_COMPILER=clang++ \
    -DKARTOTEKA_LINK=runtime -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  # Its verdict rests on the checker, its configuration, the files, their
  # compile commands and each one as the compiler sees it, preprocessed,
  # with this run's folders named alike.
  commands=$(sed -n 's/^  "command": "\(.*\)",$/\1/p' "$work/clang/compile_commands.json" |
    sed 's/\\\(["\\]\)/\1/g')
  key=clang-tidy-$({
    clang-tidy --version
    cat .clang-tidy "$work/files"
    printf '%s\n' "$commands"
    while IFS= read -r command; do
      (cd "$work/clang" && eval "$command -E -o -") || exit 1
    done <<<"$commands"
  } | sed "s|$work|WORK|g; s|$PWD|SOURCE|g" | digest)
  clean_before "$key"
  status=0
  xargs -d '\n' -P "$(nproc)" -n 1 clang-tidy --quiet -p "$work/clang" \
    <"$work/files" >"$work/said" 2>&1 || status=$?
  said=$(grep -v -E '^[0-9]+ warnings? generated\.$' "$work/said" || true)
  if [ "$status" -ne 0 ] || [ -n "$said" ]; then
    printf '%s\n' "$said"
    echo "clang-tidy failed ($status) or had something to say"
    exit 1
  fi
  keep_clean "$key"
  ;;
cppcheck)
  files '*.cpp' >"$work/files"
  xargs -d '\n' cppcheck --quiet --error-exitcode=1 --inline-suppr \
    --enable=warning,style,performance,portability --std=c++20 \
    --language=c++ --library=googletest --library=posix -I . -I tests \
    <"$work/files"
  ;;
shellcheck)
  { files '*.sh' && echo .ci/run; } >"$work/files"
  # Its verdict rests on the checker and the files, which hold what they
  # source.
  key=shellcheck-$({ shellcheck --version && xargs -d '\n' tail -n +1 <"$work/files"; } | digest)
  clean_before "$key"
  xargs -d '\n' shellcheck --external-sources <"$work/files"
  keep_clean "$key"
  ;;
*)
  echo "lint.sh: no such checker: $tool"
  exit 2
  ;;
esac
echo "$tool: $(wc -l <"$work/files") files, nothing to say"
