# Every C and C++ file is formatted as .clang-format says.
needs clang-format
tracked_files '*.cpp' '*.hpp' '*.c' '*.h' >"$work/files"
(cd "$source" && xargs -d '\n' clang-format --dry-run -Werror <"$work/files")
echo "clang-format: $(wc -l <"$work/files") files, nothing to say"
