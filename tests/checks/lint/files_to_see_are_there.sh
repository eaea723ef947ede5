# Every file that the tree's texts send the reader to ("see FILE") is
# one of its files, by name: one renamed or removed leaves the reader with
# nowhere to go.
tracked_files '*' >"$work/files"
sed 's|.*/||' "$work/files" | sort -u >"$work/names"
cd "$source"
extensions='sh|cmake|awk|txt|md|json|in|cpp|hpp|h|c|mjs|js|spec|toml|rc'
missing=$(xargs -d '\n' grep -IonE "[Ss]ee \`?[[:alnum:]_./-]*[[:alnum:]_]\.($extensions)\b" \
  <"$work/files" | while IFS=: read -r file line seen; do
  seen=${seen#[Ss]ee }
  seen=${seen#\`}
  grep -qxF "${seen##*/}" "$work/names" || echo "$file:$line: $seen"
done)
[ -z "$missing" ] || fail "these send the reader to files that are not in the tree: $missing"
echo "every file that $(wc -l <"$work/files") files send the reader to is there"
