#!/usr/bin/env bash
# Formats the manual page with man (all of groff's warnings) or with
# mandoc's checker, and fails on any message. Exits 77 (skipped) where the
# formatter is not installed.
set -euo pipefail
formatter=${1:?usage: manual_page.sh man|mandoc PAGE}
page=${2:?usage: manual_page.sh man|mandoc PAGE}
command -v "$formatter" >/dev/null 2>&1 || {
  echo "$formatter is not installed"
  exit 77
}
# In the C library's own UTF-8 locale, which is always there: man refuses
# to start in one that is not installed.
export LC_ALL=C.UTF-8
case $formatter in
man) messages=$(MANWIDTH=80 man --warnings=all -l "$page" 2>&1 >/dev/null) ;;
mandoc) messages=$(mandoc -Tlint "$page" 2>&1) ;;
*)
  echo "manual_page.sh: no such formatter: $formatter"
  exit 2
  ;;
esac || {
  echo "$formatter failed on $page: $messages"
  exit 1
}
if [ -n "$messages" ]; then
  echo "$messages"
  exit 1
fi
