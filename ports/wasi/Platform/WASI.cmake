# For CMake before 3.31, which knows no WASI and says so without this
# file; 3.31 and later read their own Platform/WASI.cmake in place of this
# one. The suffix of a program, .wasm, is set in ../toolchain.cmake, for
# both.
