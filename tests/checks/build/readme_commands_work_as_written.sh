# The README's commands that run on Debian, beside the install lines, run
# and test command (Debian.FollowsTheReadme runs those), work as written,
# in the order a reader meets them, in a checkout of the source of its
# own, with a home of its own: after the run command, the Ninja line; the
# install line, whose program is stripped and writes the nine lines, and
# the removal line, which leaves none of the files; the cross .deb line
# and the archives. Then git status shows nothing new in the checkout.
needs ninja aarch64-linux-gnu-g++ qemu-aarch64
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
committed_copy "$source" "$work/src/kartoteka" check
cd "$work/src/kartoteka"
export HOME=$work/home
mkdir "$HOME"
nine_lines README.md >"$work/nine-lines"
# readme KIND: the README's command of KIND, run as written.
readme() {
  local command
  command=$(readme_command "$1" README.md) || fail "the README has no $1 command"
  echo "+ $command" >&2
  bash -c "$command"
}
readme run >/dev/null
readme ninja >/dev/null
readme install
program=$HOME/.local/bin/kartoteka
"$program" | cmp - "$work/nine-lines"
! readelf --sections "$program" | grep -q '\.symtab' || fail "$program is not stripped"
readme uninstall
left=$(find "$HOME" -type f)
[ -z "$left" ] || fail "the removal line left $left"
readme cross-deb >"$work/cross-deb.log" 2>&1 || { cat "$work/cross-deb.log"; fail "the cross .deb line failed"; }
ls ../kartoteka_*_arm64.deb
readme archives
changed=$(git status --porcelain)
[ -z "$changed" ] || fail "the README's commands left these in the tree: $changed"
echo "the README's commands work as written, and leave the tree as it was"
