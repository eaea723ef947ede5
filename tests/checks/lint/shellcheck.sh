# Nothing to say for shellcheck in any shell script, CI's too. Its clean verdict
# is kept for the same checker and files (which hold what they source). No
# script is given to a shell in a string of several lines (bash -c '...),
# which shellcheck would not read: it is a file of its own.
needs shellcheck
{ tracked_files '*.sh' && echo .ci/run; } >"$work/files"
cd "$source"
inside=$(xargs -d '\n' grep -nE -- "^[^#]* -c ('[^']*|\"[^\"]*)\$" <"$work/files") &&
  fail "scripts inside strings, which shellcheck does not read: $inside"
key=shellcheck-$({ shellcheck --version && xargs -d '\n' tail -n +1 <"$work/files"; } | digest)
clean_before "$key"
xargs -d '\n' shellcheck --external-sources <"$work/files"
keep_clean "$key"
echo "shellcheck: $(wc -l <"$work/files") files, nothing to say"
