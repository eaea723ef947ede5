# shellcheck shell=bash disable=SC2154 # the variables are archives.sh's
# The web page's zip, sourced by packaging/archives.sh: the page, its
# script, the module, the worker that runs it, and the licences.
# cmake --install goes on when the strip fails, saying so on standard
# error alone: a module it left as built is not the one to ship.
if cmp -s "$installed/bin/kartoteka.wasm" "$build/${config:+$config/}kartoteka.wasm"; then
  echo "archives.sh: $(cached CMAKE_STRIP) left kartoteka.wasm unstripped" >&2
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
sed "s/@VERSION@/${name#kartoteka-}/" "$web/index.html" >"$folder/index.html"
cp "$web"/{page,wasi}.js "$installed/bin/kartoteka.wasm" "$folder/"
chmod 0644 "$folder"/*
pack_zip "$folder" index.html page.js kartoteka.wasm wasi.js LICENSE.txt
