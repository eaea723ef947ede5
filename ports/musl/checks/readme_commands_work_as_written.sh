# The commands of this port's README that follow its apt-get lines work as
# written, in a checkout of the source of its own: the build, its tests,
# none skipped, and the archives. The tarball holds the program on musl as the release
# checks hold it (helpers/archive.sh), and it writes the nine lines. Then
# git status shows nothing new in the checkout.
needs g++ dpkg-query
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
committed_copy "$source" "$work/src/kartoteka" check
cd "$work/src/kartoteka"
readme=ports/musl/README.md
readme_block "$readme" 1 | grep -v '^apt-get ' >"$work/commands"
[ -s "$work/commands" ] || fail "$readme has no commands after its apt-get lines"
while read -r command; do
  echo "+ $command"
  bash -c "$command" </dev/null >"$work/line.log" 2>&1 || {
    tail -n 40 "$work/line.log"
    fail "the line '$command' failed"
  }
  cat "$work/line.log" >>"$work/commands.log"
done <"$work/commands"
skipped=$(skipped_in "$work/commands.log")
[ -z "$skipped" ] || fail "the README's tests skipped: $skipped"
tarball=$(grep -m1 -oE 'build/musl/kartoteka-[0-9.]+-Linux-[a-z0-9]+\.tar\.gz' "$readme")
[[ $tarball == *"-Linux-$(dpkg --print-architecture).tar.gz" ]] ||
  fail "$readme names the tarball $tarball, not this machine's"
tar -xzf "$tarball" -C "$work"
installed=$(echo "$work"/kartoteka-*-Linux-*)
bash "$source/ports/musl/checks/helpers/archive.sh" "$installed"
bash "$source/tests/nine_lines.sh" README.md lf "$installed/bin/kartoteka"
changed=$(git status --porcelain)
[ -z "$changed" ] || fail "the README's commands left these in the tree: $changed"
echo "the README's commands work as written, and leave the tree as it was"
