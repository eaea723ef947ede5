# Configure's static-PIE probe runs a program that reads relocated data,
# so that a musl whose start-up cannot read the program's relocations
# fails it. Planted: musl's folder, its files linked, but for the start
# file of static PIEs, which is the one for programs at a fixed address,
# which relocates nothing; configure must stop, saying so. Then the machine's musl: its
# program packs its relative relocations where that musl reads them
# (1.2.4 and newer), and runs.
needs g++ dpkg-query
native=musl-dev:$(dpkg --print-architecture)
musl=$(dpkg-query -L "$native" | grep -m1 '/rcrt1\.o$') || fail "$native is not installed"
musl=${musl%/*}
mkdir "$work/planted"
ln -s "$musl"/* "$work/planted/"
ln -sf "$musl/crt1.o" "$work/planted/rcrt1.o"
if cmake -S "$source" -B "$work/planted-build" -DKARTOTEKA_BUILD_TESTS=OFF \
  -DKARTOTEKA_MUSL=ON -DKARTOTEKA_MUSL_LIBRARIES="$work/planted" >"$work/planted.log" 2>&1; then
  cat "$work/planted.log"
  fail "configure took a musl that relocates nothing for one that runs a static PIE"
fi
grep -q 'kartoteka: no static PIE links and runs with musl here' "$work/planted.log" || {
  cat "$work/planted.log"
  fail "configure failed with the planted musl, but not at the static-PIE probe"
}
echo "a musl that relocates nothing fails the probe, and configure says so"

cmake -S "$source" -B "$work/build" -DKARTOTEKA_BUILD_TESTS=OFF -DKARTOTEKA_MUSL=ON >/dev/null
cmake --build "$work/build" --target kartoteka >/dev/null
mode=static
dpkg --compare-versions "$(dpkg-query -W -f '${Version}' "$native")" lt 1.2.4 ||
  mode=static-packed
bash "$source/tests/link_mode.sh" "$work/build/kartoteka" "$mode"
bash "$source/tests/nine_lines.sh" "$source/README.md" lf "$work/build/kartoteka"
