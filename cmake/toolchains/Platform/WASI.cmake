# A program for WASI is a WebAssembly module (see ../wasi.cmake).
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
