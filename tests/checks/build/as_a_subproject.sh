# Builds the parent project tests/as_subproject, which takes kartoteka in
# with add_subdirectory: the program builds and runs, and the parent's
# install holds kartoteka's files under kartoteka's names.
cmake -S "$source/tests/as_subproject" -B "$work/build"
cmake --build "$work/build" --parallel
"$work/build/kartoteka/kartoteka" >/dev/null
cmake --install "$work/build" --prefix "$work/parent"
diff -u - <(cd "$work/parent" && find . -type f | sort) <<'LIST'
./bin/kartoteka
./share/doc/kartoteka/LICENSE
./share/doc/kartoteka/changelog
./share/doc/kartoteka/copyright
./share/man/man1/kartoteka.1
LIST
