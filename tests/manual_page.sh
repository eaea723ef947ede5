#!/usr/bin/env bash
# Formats the manual page with man (all of groff's warnings) or with
# mandoc's checker, and fails on any message. Exits 77 (skipped) where the
# formatter is not installed. With "example", the page's example shows the
# nine lines that the README shows first.
#   manual_page.sh man|mandoc PAGE | manual_page.sh example PAGE README
set -euo pipefail
formatter=${1:?usage: manual_page.sh man|mandoc|example PAGE [README]}
page=${2:?usage: manual_page.sh man|mandoc|example PAGE [README]}
if [ "$formatter" = example ]; then
  # shellcheck source=tests/readme.sh
  source "$(dirname "$0")/readme.sh"
  diff -u <(nine_lines "${3:?usage: manual_page.sh example PAGE README}") \
    <(sed -n '/^\.SH EXAMPLES/,/^\.fi/p' "$page" | sed '1,3d; $d; s/\\-/-/g') || {
    echo "the example of $page is not the nine lines of the README"
    exit 1
  }
  exit 0
fi
# shellcheck source=tests/checks/helpers/lib.sh
source "$(dirname "$0")/checks/helpers/lib.sh"
package=$formatter
[ "$formatter" != man ] || package=man-db
needs "$formatter:$package"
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
