# Starts CI's script from a checkout of the source of its own, as a user other
# than root (nobody, when the check runs as root): it must fail at once,
# its one line saying that it needs root, rather than go on to fail later
# in a step that does. The checkout is in /tmp, where nobody can reach.
copy=$(mktemp -d -p /tmp)
trap 'rm -rf "$copy"' EXIT
committed_copy "$source" "$copy/kartoteka" check
chmod -R a+rX "$copy"
as_user=()
! is_root || as_user=(as_nobody)
status=0
# In the C locale, which is always there, so that bash has nothing to say
# of the locale.
said=$("${as_user[@]}" env LC_ALL=C bash "$copy/kartoteka/.ci/run" 2>&1 </dev/null) || status=$?
printf '%s\n' "$said"
[ "$status" -ne 0 ] || fail "CI's script ran to the end without root"
[[ $said == *"needs root"* && $said != *$'\n'* ]] ||
  fail "CI's script did not stop at once, in one line that says it needs root"
echo "without root, CI's script stops at once, saying why"
