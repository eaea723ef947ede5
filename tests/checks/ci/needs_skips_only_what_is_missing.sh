# Tests needs and needs_root (helpers/lib.sh), which every check that
# lacks something stops at: a check let through would fail for the wrong
# reason, and one stopped with all it needs would be skipped unrun. What
# is missing stops it with status 77 and a reason, before its next step;
# with everything there it goes on. As root, the case without root runs
# as nobody, given the library as text, which needs no folder it reads.
# And they are the one way to skip, for the program's tests too: no other
# script exits 77 by itself.
lib=$source/tests/checks/helpers/lib.sh
as_user=()
! is_root || as_user=(as_nobody)
failed=0
# expect STATUS SAID CASE [RUNNER...] -- STEP: runs STEP after the
# library, then "went on", as the check named check, and compares its
# status and its first line with STATUS and SAID.
expect() {
  local status=$1 said=$2 name=$3 runner=() got=0 out
  shift 3
  while [ "$1" != -- ]; do
    runner+=("$1")
    shift
  done
  out=$("${runner[@]}" bash -c "$(<"$lib")"$'\n'"$2; echo went on" check 2>/dev/null) ||
    got=$?
  if [ "$got" -ne "$status" ] || [ "${out%%$'\n'*}" != "$said" ]; then
    echo "$name: status $got, said '$out'; expected $status, '$said'"
    failed=1
  fi
}
missing="skipped: check needs kartoteka-no-such-tool, which is not installed"
expect 77 "$missing" "missing program" -- "needs kartoteka-no-such-tool"
expect 77 "$missing" "missing after present" -- "needs bash kartoteka-no-such-tool"
expect 77 "skipped: check needs kartoteka-no-such-tool (Debian's kartoteka-tools), which is not installed" \
  "missing program of a package" -- "needs kartoteka-no-such-tool:kartoteka-tools"
expect 77 "skipped: check needs root: to be tested" "missing root" "${as_user[@]}" -- \
  "needs_root 'to be tested'"
expect 0 "went on" "present" -- "needs bash env:coreutils"
if is_root; then
  expect 0 "went on" "root present" -- "needs_root 'to be tested'"
fi
by_hand=$(tracked_files '*.sh' | grep -vxF tests/checks/helpers/lib.sh |
  (cd "$source" && xargs -d '\n' grep -nE '^[^#]*\<exit +77\>') || true)
[ -z "$by_hand" ] || {
  echo "skipped by hand, not by needs, needs_root or skip: $by_hand"
  failed=1
}
exit "$failed"
