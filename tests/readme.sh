# shellcheck shell=bash
# What the tests read of the README: sourcing this file defines the steps
# and does nothing else.

# The lines of the README README's block N (of those between ``` lines).
#   readme_block README N
readme_block() { awk -v block="$2" '/^```/ { n++; next } n == 2 * block - 1' "$1"; }

# The nine lines, as the README README shows them first.
nine_lines() { readme_block "$1" 1; }

# The apt-get lines of the README README's first section, Build, run and
# test, as they stand, less their comments: what Debian needs to build
# and test.
apt_lines() {
  sed -n '/^## Build, run and test/,/^## What/p' "$1" |
    sed -n 's/^\(apt-get [^#]*[^ #]\).*/\1/p'
}

# The README README's command of KIND, as a user pastes it:
#   run        build the program and run it;
#   test       build everything and run every test;
#   install    install it for oneself, stripped;
#   uninstall  remove what that installed;
#   ninja      build with Ninja;
#   cross-deb  make the .deb for another architecture;
#   archives   make the tarballs.
readme_command() {
  local pattern
  case $1 in
  run) pattern='^cmake .*--target kartoteka.*&& *\./build/kartoteka$' ;;
  test) pattern='^cmake .*&& *ctest .*' ;;
  install) pattern='^cmake --install build --prefix ~/\.local --strip$' ;;
  uninstall) pattern='^xargs .* rm -f < build/install_manifest\.txt$' ;;
  ninja) pattern='cmake -B build-ninja -G Ninja[^`]*' ;;
  cross-deb) pattern='^dpkg-buildpackage -a arm64 -Pcross -us -uc -b' ;;
  archives) pattern='^bash packaging/archives\.sh build' ;;
  *) return 1 ;;
  esac
  grep -m1 -oE "$pattern" "$2"
}
