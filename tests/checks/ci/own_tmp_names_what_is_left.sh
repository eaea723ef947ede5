# Tests the /tmp of its own that each check sees as root (own_tmp)
# and the judge of what the checks left there (tmp_left): a check's
# status is its own; what it leaves in its /tmp never reaches the real
# one, and is named and fails the run, but not what an earlier run left;
# a device made there works, as in the real /tmp; a folder of the real
# /tmp that is kept, as CI's copy of the tree is, is seen there and not
# taken for something left.
needs_root "it gives a command a /tmp of its own in a mount namespace"
inside=$(mktemp -d -p /tmp)
trap 'rm -rf "$inside"' EXIT
kept=${inside#/tmp/} left=kartoteka-own-tmp-$$ failed=0
# run CASE STATUS COMMAND...: runs COMMAND as a check is run as root, in
# a /tmp of its own, work/seen/CASE, and compares its status with STATUS.
run() {
  local case=$1 status=$2 got=0
  shift 2
  own_tmp "$work/seen/$case" "$kept" -- "$@" || got=$?
  if [ "$got" -ne "$status" ]; then
    echo "$case: status $got; expected $status"
    failed=1
  fi
}
run fails 3 bash -c 'exit 3'
mkdir -p "$work/seen/cleans/from-an-earlier-run"
run cleans 0 bash -c 'touch /tmp/gone && rm /tmp/gone'
run sees-kept 0 test -d "$inside"
run devices 0 bash -c 'mknod /tmp/null c 1 3 && echo >/tmp/null && rm /tmp/null'
run leaves 0 touch "/tmp/$left"
if [ -e "/tmp/$left" ]; then
  rm -f "/tmp/$left"
  echo "leaves: the command reached the real /tmp"
  failed=1
fi
if said=$(tmp_left "$work/seen" "$kept"); then
  echo "tmp_left passed with a file left"
  failed=1
fi
if [ "$said" != "leaves left these in /tmp: $left" ]; then
  echo "tmp_left said: $said"
  failed=1
fi
if [ -n "$(ls -A "$work/seen")" ] || said=$(tmp_left "$work/seen"); then
  echo "what tmp_left judged was not removed, or it passed with nothing to judge: $said"
  failed=1
fi
exit "$failed"
