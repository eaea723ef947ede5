# Configures the source, then again with flags under which a static PIE
# does not run (AddressSanitizer's): configure must probe again, and link
# the program so that it runs. With the flags taken away again, the
# program is a static PIE once more. Skipped where no static PIE can be
# linked to begin with.
configure() {
  cmake -S "$source" -B "$work/build" -DKARTOTEKA_BUILD_TESTS=OFF "$@" |
    tee "$work/log"
  cmake --build "$work/build" --target kartoteka
}
configure
! grep -q 'kartoteka: no static PIE' "$work/log" ||
  skip "needs a static PIE, which cannot be linked here"
program=$work/build/kartoteka
bash "$source/tests/link_mode.sh" "$program" static
"$program" >"$work/out"
configure -DCMAKE_CXX_FLAGS=-fsanitize=address \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address
"$program" | cmp - "$work/out"
configure -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
bash "$source/tests/link_mode.sh" "$program" static
"$program" | cmp - "$work/out"
