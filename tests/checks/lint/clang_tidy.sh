# clang-tidy finds nothing in any C++ source that a native build compiles
# (a port's own its compiler checks, its warnings errors in the port's
# presets), as .clang-tidy says, parsed with the compile
# commands of a clang++ configuration; the count of the warnings it keeps
# to itself ("N warnings generated.") is not something said. Its clean
# verdict is kept for the same input.
needs clang-tidy
tracked_files '*.cpp' | { grep -v '^ports/' || true; } >"$work/files"
cd "$source"
cmake -S . -B "$work/clang" -DCMAKE_CXX_COMPILER=clang++ \
  -DKARTOTEKA_LINK=runtime -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# Its verdict rests on the checker, its configuration, the files, their
# compile commands and each one as the compiler sees it, preprocessed,
# with this run's folders named alike; and on the project's own sources
# and headers as they are written, since a comment may say what it is not
# to say (NOLINT), and the preprocessor drops comments.
commands=$(compile_commands "$work/clang")
key=clang-tidy-$({
  clang-tidy --version
  cat .clang-tidy "$work/files"
  tracked_files '*.cpp' '*.hpp' '*.h' | xargs -d '\n' cat
  printf '%s\n' "$commands"
  while IFS= read -r command; do
    (cd "$work/clang" && eval "$command -E -o -") || exit 1
  done <<<"$commands"
} | sed "s|$work|WORK|g; s|$PWD|SOURCE|g" | digest)
clean_before "$key"
status=0
xargs -d '\n' -P "$(nproc)" -n 1 clang-tidy --quiet -p "$work/clang" \
  <"$work/files" >"$work/said" 2>&1 || status=$?
said=$(grep -v -E '^[0-9]+ warnings? generated\.$' "$work/said" || true)
if [ "$status" -ne 0 ] || [ -n "$said" ]; then
  printf '%s\n' "$said"
  fail "clang-tidy failed ($status) or had something to say"
fi
keep_clean "$key"
echo "clang-tidy: $(wc -l <"$work/files") files, nothing to say"
