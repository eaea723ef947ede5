# Makes the web page's zip of the build Build.Workflow.wasi made, checks what it holds,
# and opens the page, unpacked and served on 127.0.0.1, in headless
# Chromium, with a profile of its own: the page must show the nine
# lines byte for byte, nothing on standard error, and status 0. A
# screenshot of it is kept as page.png in the check's folder. Then, with the module damaged
# and with it missing, the page must say so, and show no output. No
# process of the check's is left behind.
needs chromium
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
wasi=$build/tests/checks/Build.Workflow.wasi/src/build/wasi
version=$(build_value "$wasi" CMAKE_PROJECT_VERSION)
zip=kartoteka-$version-web.zip
bash "$source/packaging/archives.sh" "$wasi"
(cd "$wasi" && sha256sum --check --strict "$zip.sha256")
unzip -Z1 "$wasi/$zip" | diff -u <(printf '%s\n' index.html kartoteka.wasm \
  wasi.js LICENSE.txt) - || fail "$zip holds other files"
size=$(unzip -Zl "$wasi/$zip" kartoteka.wasm | awk '{ print $4 }')
[ "$size" -le 32768 ] || fail "the module in $zip is $size bytes, over 32 KiB"
mkdir "$work/page"
unzip -q "$wasi/$zip" -d "$work/page"
grep -qF "<h1>kartoteka $version</h1>" "$work/page/index.html" ||
  fail "the page does not show version $version"
# kartoteka's licence, then wasi-libc's and those of the parts it holds.
for licence in "MIT License" "Statement of Purpose" "Rich Felker" "Nuxi" \
  "Redistributions in binary form must reproduce" "Apache License"; do
  grep -qF "$licence" "$work/page/LICENSE.txt" || fail "LICENSE.txt in $zip does not hold $licence"
done

# Chromium's profile and temporary files, in a folder of their own with a
# short path, since the path of the socket it makes there must fit in 108
# bytes; in the check's own /tmp, as root.
browser=$(mktemp -d -p /tmp kartoteka-chromium.XXXXXX)
profile=$browser/profile
server=
leftover() {
  grep -lsF "$profile" /proc/[0-9]*/cmdline || true
}
stop() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$browser"
}
trap stop EXIT
node "$source/tests/checks/helpers/serve.mjs" "$work/page" >"$work/port" &
server=$!
for _ in $(seq 50); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
[ -s "$work/port" ] || fail "the page's server did not start"
url=http://127.0.0.1:$(cat "$work/port")/
# Opens the page with the options given, after the run has ended (virtual
# time runs on only once the page has nothing left to do).
browse() {
  local status=0
  TMPDIR=$browser timeout 60 chromium --headless --no-sandbox --user-data-dir="$profile" \
    --virtual-time-budget=10000 "$@" "$url" 2>>"$work/chromium.log" || status=$?
  [ "$status" -eq 0 ] || {
    grep -F :FATAL: "$work/chromium.log" || true
    fail "Chromium ended with status $status (its messages: $work/chromium.log)"
  }
}
# The text of the element ID in the page DUMP, its entities resolved.
element() {
  sed -z "s/.*<[a-z]* id=\"$2\"[^>]*>//; s/<\/[a-z]*>.*//" "$1" |
    sed -z 's/&lt;/</g; s/&gt;/>/g; s/&nbsp;/\xc2\xa0/g; s/&amp;/\&/g'
}
browse --dump-dom >"$work/page.html"
nine_lines "$source/README.md" >"$work/expected"
element "$work/page.html" stdout >"$work/shown"
cmp "$work/expected" "$work/shown" || {
  diff -u "$work/expected" "$work/shown" || true
  fail "the page does not show the nine lines as the program writes them"
}
shown=$(element "$work/page.html" stderr)
[ -z "$shown" ] || fail "the page shows standard error: $shown"
shown=$(element "$work/page.html" status)
[ "$shown" = "Exit status: 0" ] || fail "the page says '$shown', not 'Exit status: 0'"
echo "the page shows the nine lines, nothing on standard error, and status 0"
browse --window-size=800,700 --screenshot="$work/page.png"
[ -s "$work/page.png" ] || fail "Chromium saved no screenshot"
echo "its screenshot: $work/page.png"

# What the page says, in CASE, when the module is not there to run: SAID,
# and no output.
page_says() {
  browse --dump-dom >"$work/page.html"
  shown=$(element "$work/page.html" status)
  [[ $shown == *"$2"* ]] || fail "$1: the page says '$shown', not '$2'"
  [ -z "$(element "$work/page.html" stdout)" ] || fail "$1: the page shows output"
  echo "$1: the page says '$shown'"
}
head -c 100 "$work/page/kartoteka.wasm" | tail -c 60 >"$work/damaged"
mv "$work/damaged" "$work/page/kartoteka.wasm"
page_says "a damaged module" "kartoteka.wasm is damaged"
rm "$work/page/kartoteka.wasm"
page_says "a missing module" "kartoteka.wasm could not be loaded (404 Not Found)"

stop
wait
# Chromium's last processes may take a moment to end after it has.
for _ in $(seq 50); do
  [ -n "$(leftover)" ] || break
  sleep 0.1
done
[ -z "$(leftover)" ] || fail "Chromium's processes are left: $(leftover)"
