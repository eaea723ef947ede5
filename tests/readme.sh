# shellcheck shell=bash
# What the tests read of the README: sourcing this file defines the steps
# and does nothing else.

# The nine lines, as the README README shows them first.
nine_lines() { awk '/^```$/ { n++; next } n == 1' "$1"; }

# The README README's apt-get install lines under Prerequisites, as they
# stand, less their comments: what Debian needs to build and test.
install_lines() {
  sed -n '/^## Prerequisites/,/^## /p' "$1" |
    sed -n 's/^\(apt-get install [^#]*[^ #]\).*/\1/p'
}

# The README README's command of KIND: run (build the program and run it)
# or test (build everything and run every test).
readme_command() {
  case $1 in
  run) grep -m1 -E '^cmake .*--target kartoteka.*&& *\./build/kartoteka$' "$2" ;;
  test) grep -m1 -E '^cmake .*&& *ctest ' "$2" ;;
  esac
}
