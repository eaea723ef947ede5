# Where /etc/subuid and /etc/subgid give root no subordinate ids,
# subordinate_ids (helpers/lib.sh) gives it 65536 in each, after the
# highest range there and never below 100000, once however often it runs,
# and says so; where root has some, nothing changes and nothing is said.
# Over files of its own, mounted on the machine's in a mount namespace that
# goes with it.
needs_root "it mounts files of its own over /etc/subuid and /etc/subgid"
# what it is | the lines given, split at ; | root's line it ends with
while IFS='|' read -r what given added; do
  tr ';' '\n' <<<"$given" | sed '/^$/d' >"$work/subuid"
  cp "$work/subuid" "$work/subgid"
  # shellcheck disable=SC2016 # $1 and $2 are the inner shell's
  said=$(unshare --mount bash -c 'mount --bind "$1/subuid" /etc/subuid &&
    mount --bind "$1/subgid" /etc/subgid && source "$2" &&
    subordinate_ids && subordinate_ids' ids "$work" "$source/tests/checks/helpers/lib.sh")
  want=$(tr ';' '\n' <<<"$given;$added" | sed '/^$/d')
  for file in subuid subgid; do
    [ "$(cat "$work/$file")" = "$want" ] ||
      fail "$what: /etc/$file holds $(paste -sd ' ' "$work/$file"), not ${want//$'\n'/ }"
    told=$(grep -c "^/etc/$file: root had no subordinate ids" <<<"$said" || true)
    [ "$told" -eq "$([ -n "$added" ] && echo 1 || echo 0)" ] ||
      fail "$what: said $told times that it gave root /etc/$file's ids: $said"
  done
  echo "$what: ${added:-nothing added}"
done <<'CASES'
none given||root:100000:65536
after the highest range|alice:100000:65536;bob:300000:1000;carol:200000:65536|root:301000:65536
never below 100000|alice:1000:2000|root:100000:65536
root has some|alice:100000:65536;root:300000:65536|
CASES
