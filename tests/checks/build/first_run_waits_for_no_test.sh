# Runs the README's run command in a copy of the source: it must end with
# the nine lines the README shows first, having made nothing but what the
# program needs, no test locale and no test program, so that a first run
# does not wait for the tests. Its time against configuring and building
# the program with the tests off is reported beside.
# shellcheck source=tests/readme.sh
source "$source/tests/readme.sh"
copy_source "$source" "$work/kartoteka"
cd "$work/kartoteka"
run=$(readme_command run README.md)
start=$(date +%s%N)
bash -c "$run" >"$work/run.out"
middle=$(date +%s%N)
cmake -B "$work/alone" -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/alone" --target kartoteka --parallel >/dev/null
end=$(date +%s%N)
tail -n 9 "$work/run.out" | cmp - <(nine_lines README.md)
awk -v run=$((middle - start)) -v alone=$((end - middle)) 'BEGIN {
  printf "the run command took %.2f times as long as the program alone\n",
         run / alone }'
made=$(find build/tests \( -name locales -o -name 'kartoteka_*' -type f -executable \) \
  -print)
[ -z "$made" ] || fail "the run command made what only the tests need: $made"
