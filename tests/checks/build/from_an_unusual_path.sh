# Builds, tests, installs and archives kartoteka with the generator of the
# variant (UnixMakefiles or Ninja) from a copy of the source in a folder
# whose path has what a shell would read: quotes, an ampersand,
# parentheses, a '$', spaces and letters outside ASCII; with Ninja, a '#'
# too, which make does not take beside a quote or an ampersand.
folder="o'neil & (co) \$HOME čtvrť"
case $1 in
Ninja) needs ninja && generator=Ninja folder="$folder #1" ;;
UnixMakefiles) needs make && generator="Unix Makefiles" ;;
*) fail "no generator $1" ;;
esac
tree="$work/$folder/kartoteka"
copy_source "$source" "$tree"
cd "$tree"
cmake -B build -G "$generator"
cmake --build build --parallel
ctest --test-dir build --output-on-failure --no-tests=error
cmake --install build --prefix "$tree/prefix"
"$tree/prefix/bin/kartoteka" | cmp - <(build/kartoteka)
bash packaging/archives.sh build
(cd build && sha256sum --check --strict ./*.tar.gz.sha256)
