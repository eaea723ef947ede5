# Configures the source with Ninja Multi-Config, then builds, tests and
# archives its Release configuration, and runs the archived program.
needs ninja
cmake -S "$source" -B "$work/build" -G "Ninja Multi-Config"
cmake --build "$work/build" --config Release --parallel
ctest --test-dir "$work/build" -C Release --output-on-failure --no-tests=error
bash "$source/packaging/archives.sh" "$work/build" Release
mkdir "$work/tarball"
tar -xzf "$work"/build/kartoteka-*-Linux-*.tar.gz -C "$work/tarball" \
  --strip-components=1
"$work/tarball/bin/kartoteka" | cmp - <("$work/build/Release/kartoteka")
