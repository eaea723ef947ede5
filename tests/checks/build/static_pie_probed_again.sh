# Configures the source with the static C library hidden, so that no
# static PIE links and configure says so; then configures again with it
# back: the failure was not remembered, and the program is a static PIE.
needs_root "it hides the static C library in a mount namespace"
needs bwrap
# Each in a variable of its own: a failure in a command's arguments would
# go unnoticed.
archive=$(c++ -print-file-name=libc.a)
archive=$(realpath "$archive")
bwrap --dev-bind / / --dev-bind /dev/null "$archive" \
  cmake -S "$source" -B "$work/build" -DKARTOTEKA_BUILD_TESTS=OFF | tee "$work/log"
grep -q 'kartoteka: no static PIE' "$work/log"
cmake -S "$source" -B "$work/build"
cmake --build "$work/build" --target kartoteka
bash "$source/tests/link_mode.sh" "$work/build/kartoteka" static-packed
