# shellcheck shell=bash disable=SC2154 # the variables are archives.sh's
# The web page's zip, sourced by packaging/archives.sh: the page, its
# style, script and icon, the module, the worker that runs it, the manual
# page in HTML and the licences.
# cmake --install goes on when the strip fails, saying so on standard
# error alone: a module it left as built is not the one to ship.
if cmp -s "$installed/bin/kartoteka.wasm" "$build/${config:+$config/}kartoteka.wasm"; then
  echo "archives.sh: $(build_value "$build" CMAKE_STRIP) left kartoteka.wasm unstripped" >&2
  exit 1
fi
folder=$tree/zip
mkdir "$folder"
docs=$installed/share/doc/kartoteka
web=$(dirname "${BASH_SOURCE[0]}")/web
# wasi-libc's licences as Debian gives them, and the texts its copyright
# file points to.
licences "$docs/LICENSE" "$docs/copyright" /usr/share/doc/wasi-libc/copyright \
  /usr/share/common-licenses/{CC0-1.0,Apache-2.0} >"$folder/LICENSE.txt"
sed -e "s/@VERSION@/${name#kartoteka-}/" -e "s|@HOMEPAGE@|$(build_value "$build" CMAKE_PROJECT_HOMEPAGE_URL)|" \
  "$web/index.html" >"$folder/index.html"
cp "$web"/{page.css,page.js,icon.svg,wasi.js} "$installed/bin/kartoteka.wasm" "$folder/"
# The manual page as the build configured it, in the page's style and
# with its icon, so that a browser asks for no other; in English, as the
# page says.
command -v mandoc >/dev/null || {
  echo "archives.sh: the web page's manual is made by mandoc (Debian's mandoc): install it" >&2
  exit 1
}
mandoc -T html -O style=page.css "$build/kartoteka.1" | sed -e 's|^<html>$|<html lang="en">|' \
  -e 's|^\( *\)<link rel="stylesheet".*|&\n\1<link rel="icon" href="icon.svg" type="image/svg+xml"/>|' \
  >"$folder/kartoteka.1.html"
grep -q 'rel="icon"' "$folder/kartoteka.1.html" || {
  echo "archives.sh: mandoc wrote no stylesheet link for the icon's to follow" >&2
  exit 1
}
chmod 0644 "$folder"/*
pack_zip "$folder" index.html page.css page.js icon.svg kartoteka.wasm wasi.js \
  kartoteka.1.html LICENSE.txt
