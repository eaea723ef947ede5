# The commands of this port's README work as written, in a checkout of the
# source of its own, with a home of its own: the RPM is made where the
# README says. Then git status shows nothing new in the checkout.
needs rpmbuild
committed_copy "$source" "$work/src/kartoteka" check
cd "$work/src/kartoteka"
export HOME=$work/home
mkdir "$HOME"
readme=ports/rpm/README.md
command=$(grep -m1 -oE '^cmake -B build && .*rpmbuild -tb [^#]*[^ #]' "$readme") ||
  fail "$readme has no line that makes the RPM"
echo "+ $command"
bash -c "$command" >"$work/rpm.log" 2>&1 || {
  cat "$work/rpm.log"
  fail "the RPM line failed"
}
# shellcheck disable=SC2088 # the README's words, which name the home by ~
made=$(grep -m1 -oE '~/rpmbuild/RPMS/[^ ]*\.rpm' "$readme")
[ -f "${made/#\~/$HOME}" ] || fail "the README says the RPM is $made, which is not there"
changed=$(git status --porcelain)
[ -z "$changed" ] || fail "the README's commands left these in the tree: $changed"
echo "the README's commands work as written, and leave the tree as it was"
