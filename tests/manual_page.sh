#!/bin/sh
# Renders the manual page and fails on any warning from the formatter.
# Exits 77 (skipped) where man is not installed.
page=${1:?usage: manual_page.sh PAGE}
command -v man >/dev/null 2>&1 || exit 77
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || {
  echo "man failed on $page: $warnings"
  exit 1
}
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
