# Nothing to say for shellcheck in any shell script, CI's too. Its clean verdict
# is kept for the same checker and files (which hold what they source).
needs shellcheck
{ tracked_files '*.sh' && echo .ci/run; } >"$work/files"
cd "$source"
key=shellcheck-$({ shellcheck --version && xargs -d '\n' tail -n +1 <"$work/files"; } | digest)
clean_before "$key"
xargs -d '\n' shellcheck --external-sources <"$work/files"
keep_clean "$key"
echo "shellcheck: $(wc -l <"$work/files") files, nothing to say"
