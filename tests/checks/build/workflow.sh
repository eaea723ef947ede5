# Runs the developer workflow of the variant's preset (configure, build and
# test) as a developer runs it in a tree, in a copy of the source; a
# skipped test fails it too.
copy_source "$source" "$work/src"
(cd "$work/src" && cmake --workflow --preset "$1") 2>&1 | tee "$work/log"
skipped=$(skipped_in "$work/log")
[ -z "$skipped" ] || fail "the $1 workflow skipped tests: $skipped"
