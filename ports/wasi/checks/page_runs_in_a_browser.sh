# Makes the web page's zip of the build Build.Workflow.wasi made, checks
# what it holds, and opens the page, served on 127.0.0.1 by
# helpers/serve.mjs, in Debian's headless Chromium with a profile of its
# own, as a visitor does, through helpers/page_in_chromium.mjs here: at a
# desktop's width and two phones', under a Content Security Policy that
# allows the page alone and WebAssembly, the page runs the program, and
# again with each of its controls and with command lines typed, showing
# what the Linux program given writes for each, within the width, drawing
# the list readably, head first, with its arrows, in forced colours too,
# glossing the Czech words, nothing moving as it loads, with nothing said
# on the console and nothing serious or critical for axe-core; its links
# lead to the manual page, the licence and the project, and it asks for no
# icon but its own. On a slow link it runs the program and says nothing
# untrue; each run is a new instance of a module fetched once. It says in
# words what is wrong when its module is damaged, missing or refused, its
# script or its worker missing or sent as another type, JavaScript is off,
# it is opened from a file, the run fails, traps or does not end, which
# ends its worker. Screenshots are kept as page-*.png in the check's
# folder. No process of the check's is left behind.
needs chromium node wat2wasm
program=${1:?usage: Wasi.PageRunsInABrowser PROGRAM}
npm=$build/tests/checks/Lint.NodePackages
wasi=$build/tests/checks/Build.Workflow.wasi/src/build/wasi
version=$(build_value "$wasi" CMAKE_PROJECT_VERSION)
zip=kartoteka-$version-web.zip
bash "$source/packaging/archives.sh" "$wasi"
(cd "$wasi" && sha256sum --check --strict "$zip.sha256")
unzip -Z1 "$wasi/$zip" | diff -u <(printf '%s\n' index.html page.css page.js icon.svg \
  kartoteka.wasm wasi.js kartoteka.1.html LICENSE.txt) - || fail "$zip holds other files"
size=$(unzip -Zl "$wasi/$zip" kartoteka.wasm | awk '{ print $4 }')
[ "$size" -le 32768 ] || fail "the module in $zip is $size bytes, over 32 KiB"
site=$work/site
mkdir "$site"
unzip -q "$wasi/$zip" -d "$site/page"
grep -qF "<h1>kartoteka $version</h1>" "$site/page/index.html" ||
  fail "the page does not show version $version"
# kartoteka's licence, then wasi-libc's and those of the parts it holds.
for licence in "MIT License" "Statement of Purpose" "Rich Felker" "Nuxi" \
  "Redistributions in binary form must reproduce" "Apache License"; do
  grep -qF "$licence" "$site/page/LICENSE.txt" || fail "LICENSE.txt in $zip does not hold $licence"
done

# The page's copies, each with one file changed, and what they run: a
# module that says it is out of memory and fails, one that writes and
# traps, one that never ends, and one that counts its runs in its memory.
for copy in damaged no-module no-worker no-script failing trapping endless counting; do
  cp -r "$site/page" "$site/$copy"
done
head -c 100 "$site/page/kartoteka.wasm" | tail -c 60 >"$site/damaged/kartoteka.wasm"
rm "$site/no-module/kartoteka.wasm" "$site/no-worker/wasi.js" "$site/no-script/page.js"
wat2wasm -o "$site/failing/kartoteka.wasm" - <<'MODULE'
(module
  (import "wasi_snapshot_preview1" "fd_write" (func $write (param i32 i32 i32 i32) (result i32)))
  (import "wasi_snapshot_preview1" "proc_exit" (func $exit (param i32)))
  (memory (export "memory") 1)
  (data (i32.const 16) "kartoteka: nedostatek pameti\n")
  (func (export "_start")
    (i32.store (i32.const 0) (i32.const 16))
    (i32.store (i32.const 4) (i32.const 29))
    (drop (call $write (i32.const 2) (i32.const 0) (i32.const 1) (i32.const 8)))
    (call $exit (i32.const 1))))
MODULE
wat2wasm -o "$site/trapping/kartoteka.wasm" - <<'MODULE'
(module
  (import "wasi_snapshot_preview1" "fd_write" (func $write (param i32 i32 i32 i32) (result i32)))
  (memory (export "memory") 1)
  (data (i32.const 16) "Ota Kolomaz\n")
  (func (export "_start")
    (i32.store (i32.const 0) (i32.const 16))
    (i32.store (i32.const 4) (i32.const 12))
    (drop (call $write (i32.const 1) (i32.const 0) (i32.const 1) (i32.const 8)))
    unreachable))
MODULE
wat2wasm -o "$site/endless/kartoteka.wasm" - <<'MODULE'
(module (memory (export "memory") 1) (func (export "_start") (loop (br 0))))
MODULE
wat2wasm -o "$site/counting/kartoteka.wasm" - <<'MODULE'
(module
  (import "wasi_snapshot_preview1" "fd_write" (func $write (param i32 i32 i32 i32) (result i32)))
  (memory (export "memory") 1)
  (data (i32.const 16) "0\n")
  (func (export "_start")
    (i32.store8 (i32.const 16) (i32.add (i32.load8_u (i32.const 16)) (i32.const 1)))
    (i32.store (i32.const 0) (i32.const 16))
    (i32.store (i32.const 4) (i32.const 2))
    (drop (call $write (i32.const 1) (i32.const 0) (i32.const 1) (i32.const 8)))))
MODULE

# Chromium's profile and temporary files, in a folder of their own with a
# short path, since the path of the socket it makes there must fit in 108
# bytes; in the check's own /tmp, as root.
browser=$(mktemp -d -p /tmp kartoteka-chromium.XXXXXX)
server=
leftover() { grep -lsF "$browser" /proc/[0-9]*/cmdline || true; }
stop() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$browser"
}
trap stop EXIT
node "$source/ports/wasi/checks/helpers/serve.mjs" "$site" >"$work/served" &
server=$!
for _ in $(seq 50); do
  [ -s "$work/served" ] && break
  sleep 0.1
done
[ -s "$work/served" ] || fail "the page's server did not start"
# Beside the packages it imports, which Lint.NodePackages installed.
ln -s "$npm/node_modules" "$work/node_modules"
cp "$source/ports/wasi/checks/helpers/page_in_chromium.mjs" "$work/"
HOME=$browser TMPDIR=$browser node "$work/page_in_chromium.mjs" "http://127.0.0.1:$(head -1 "$work/served")" \
  "$site" "$program" "$work" "$browser/profile"
stop
wait
# The page's own icon, linked, is the one it asks for.
! grep -F /favicon.ico "$work/served" || fail "the browser asked for a /favicon.ico"
# Chromium's last processes may take a moment to end after it has.
for _ in $(seq 50); do
  [ -n "$(leftover)" ] || break
  sleep 0.1
done
[ -z "$(leftover)" ] || fail "Chromium's processes are left: $(leftover)"
