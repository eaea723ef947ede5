# Every test this build registers carries a label, its group, so that
# searching for a name finds what runs it: a check, a test that run.sh
# runs, has its file where its name says (see check_file), and every file
# in a group's folder, a port's too, is a check's; no other test's name
# begins with a checks' group, so that a name leads to one kind; and every
# other test CMake registers by name (not those GoogleTest's discovery
# adds from the suites' tables) has its name written out in full in the
# source's files.
# One line a test: its name, its kind (check, discovered or named) and its
# first label.
tests=$(ctest --test-dir "$build" -N -V | awk '
  /^[0-9]+: Test command: / {
    kind = /--gtest_filter=/ ? "discovered" : /\/tests\/checks\/run\.sh"? / ? "check" : "named"
    label = "-"
  }
  /^Labels: / { label = $2 }
  /^ *Test +#[0-9]+: / { print $3, kind, label }')
[ -n "$tests" ] || fail "$build registers no test"
failed=0
unlabelled=$(awk '$3 == "-" { print $1 }' <<<"$tests")
[ -z "$unlabelled" ] || {
  echo "tests without a label: ${unlabelled//$'\n'/ }"
  failed=1
}
while read -r check; do
  file=$(check_file "$check")
  echo "$file" >>"$work/files"
  [ -f "$source/$file" ] || {
    echo "$check is registered, but its file $file is not there"
    failed=1
  }
done < <(awk '$2 == "check" { print $1 }' <<<"$tests")
folders=(tests/checks)
[ ! -d "$source/ports" ] || folders+=(ports)
orphans=$(cd "$source" && find "${folders[@]}" -name '*.sh' \
  \( -path 'tests/checks/*/*' -o -path 'ports/*/checks/*' \) -not -path '*/helpers/*' |
  sort | comm -23 - <(sort -u "$work/files"))
[ -z "$orphans" ] || {
  echo "no check is registered for ${orphans//$'\n'/ }"
  failed=1
}
while read -r test; do
  file=$(check_file "$test")
  [ ! -d "$source/${file%/*}" ] || {
    echo "$test is not a check, but its name begins with the checks' group ${test%%.*}"
    failed=1
  }
done < <(awk '$2 != "check" { print $1 }' <<<"$tests")
tracked_files '*' >"$work/tree"
while read -r test; do
  (cd "$source" && xargs -d '\n' grep -qswF -- "$test" <"$work/tree") || {
    echo "$test is registered, but its name is written nowhere in the tree"
    failed=1
  }
done < <(awk '$2 == "named" { print $1 }' <<<"$tests")
[ "$failed" -eq 0 ] || exit 1
echo "$(wc -l <<<"$tests") tests, each labelled; each check's file is where its name says," \
  "and every other name CMake gives is written in full"
