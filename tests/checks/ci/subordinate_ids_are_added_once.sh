# Where /etc/subuid and /etc/subgid give root no subordinate ids,
# subordinate_ids (helpers/lib.sh) gives it 65536 in each, after the
# highest range there and never below 100000, once however often it runs,
# and says so; where root has some, nothing changes and nothing is said.
# On files of its own in their place.
# what it is | the lines given, split at ; | root's line it ends with
while IFS='|' read -r what given added; do
  tr ';' '\n' <<<"$given" | sed '/^$/d' >"$work/subuid"
  cp "$work/subuid" "$work/subgid"
  said=$(subordinate_ids "$work/subuid" "$work/subgid" && subordinate_ids "$work/subuid" "$work/subgid")
  want=$(tr ';' '\n' <<<"$given;$added" | sed '/^$/d')
  for file in subuid subgid; do
    [ "$(cat "$work/$file")" = "$want" ] ||
      fail "$what: $file holds $(paste -sd ' ' "$work/$file"), not ${want//$'\n'/ }"
    told=$(grep -c "^$work/$file: root had no subordinate ids" <<<"$said" || true)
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
