# Builds the program with clang++, libc shared and DWARF 4, and runs it
# under valgrind's memcheck: no error, nothing definitely, indirectly or
# possibly lost, and nothing said at all. (In a static program memcheck
# cannot take the place of malloc, and would see no leak.)
needs valgrind
cmake -S "$source" -B "$work/build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -gdwarf-4" \
  -DKARTOTEKA_LINK=runtime -DKARTOTEKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/build" --target kartoteka
valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=1 \
  "$work/build/kartoteka" 2>"$work/log" >/dev/null || {
  cat "$work/log"
  exit 1
}
[ ! -s "$work/log" ] || fail "valgrind had something to say: $(cat "$work/log")"
