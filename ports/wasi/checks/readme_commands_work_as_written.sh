# The commands of this port's README work as written, in a checkout of the
# source of its own: the workflow and the archive, the module run under
# Node, which writes the nine lines, and the page served on 127.0.0.1
# alone (in a network of the check's own) until it has been fetched, by
# helpers/fetch_served_page.sh. Then git status shows nothing new in the
# checkout.
needs_root "it serves the page in a network namespace of its own"
needs node python3 unzip
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
committed_copy "$source" "$work/src/kartoteka" check
cd "$work/src/kartoteka"
export HOME=$work/home
mkdir "$HOME"
readme=ports/wasi/README.md
nine_lines README.md >"$work/nine-lines"
# The line of the README that PATTERN matches, run as written.
readme() {
  local command
  command=$(grep -m1 -oE "$1" "$readme") || fail "$readme has no line like $1"
  echo "+ $command" >&2
  bash -c "$command"
}
readme '^cmake --workflow --preset wasi && .*' >/dev/null
readme '^node .*wasi_run\.mjs .*' | cmp - "$work/nine-lines"
page=$(grep -m1 -oE '^unzip .*-web\.zip .*http\.server.*' "$readme") ||
  fail "$readme has no line that serves the page"
unshare --net bash "$source/ports/wasi/checks/helpers/fetch_served_page.sh" "$page" "$work" ||
  fail "the page's server did not serve it: $(cat "$work/server.log")"
grep -q '<title>kartoteka' "$work/page.html" || fail "the server did not serve the page"
[ "$(awk '{ print $4 }' "$work/listening")" = 127.0.0.1:8000 ] ||
  fail "the page's server listens elsewhere than on 127.0.0.1: $(cat "$work/listening")"
changed=$(git status --porcelain)
[ -z "$changed" ] || fail "the README's commands left these in the tree: $changed"
echo "the README's commands work as written, and leave the tree as it was"
