# Every file that the tree's texts send the reader to ("see FILE") is
# one of its files, by name: one renamed or removed leaves the reader with
# nowhere to go.
tracked_files '*' >"$work/files"
sed 's|.*/||' "$work/files" | sort -u >"$work/names"
cd "$source"
# A name is taken for a file's where it ends as one of the tree's do.
extensions=$(sed -n 's/.*\.\([[:alnum:]]*\)$/\1/p' "$work/names" | sort -u | paste -sd '|')
missing=$(xargs -d '\n' grep -IonE "[Ss]ee \`?[[:alnum:]_./-]*[[:alnum:]_]\.($extensions)\b" \
  <"$work/files" | while IFS=: read -r file line seen; do
  seen=${seen#[Ss]ee }
  seen=${seen#\`}
  grep -qxF "${seen##*/}" "$work/names" || echo "$file:$line: $seen"
done)
[ -z "$missing" ] || fail "these send the reader to files that are not in the tree: $missing"
echo "every file that $(wc -l <"$work/files") files send the reader to is there"
